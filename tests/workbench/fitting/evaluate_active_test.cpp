// The active equation's value for each kind of equation.

#include "workbench/fitting/evaluate_active.h"

#include <cmath>

#include "fitting_fixture.h"
#include "workbench/spline/spline_build.h"

namespace velmor::testing {
namespace {

// Candidate takes the table row, the Y transform, the terms as {function, X transform} pairs, and
// their coefficients. The terms are summed first and the Y transform is undone last. Row 3 at x =
// 2 gives 0.5 + 4/4 = 1.5 and so returns 1/1.5. All three rows stay stored, so the row argument
// alone picks the equation.
TEST_F(FittingTest, LinearCombinationOfTheGivenRowThroughItsYTransform) {
  wb.EquationKind = kLinearCombination;
  Candidate(1, 1, {{1, 1}, {2, 1}}, {2.0, 3.0});            // y = 2 + 3x
  Candidate(2, 3, {{1, 1}, {2, 1}}, {std::log(2.0), 0.5});  // ln y = ln 2 + x/2
  Candidate(3, 2, {{1, 1}, {3, 2}}, {0.5, 4.0});            // 1/y = 0.5 + 4/x^2
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 4.0), 14.0);
  EXPECT_NEAR(EvaluateActive(ActiveEquationOf(wb), wb, 2, 4.0), 2.0 * std::exp(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 3, 2.0), 1.0 / 1.5);
  EXPECT_FALSE(wb.MathErrorFlag);
}

// The empty sum is 0 whatever x is, and the inverse of the Y transform still runs on it, so the
// result is 1 and not 0.
TEST_F(FittingTest, ARowWithoutTermsIsTheUntransformedZero) {
  wb.EquationKind = kLinearCombination;
  Candidate(1, 3, {});
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 9.0), 1.0);  // e^0
}

// Functions 10 and 11 are clamped silently, while the reciprocal and ln taken as X transforms also
// raise the flag.
TEST_F(FittingTest, IllegalTransformsRaiseTheMathErrorFlagLnAndExpFunctionsDoNot) {
  wb.EquationKind = kLinearCombination;
  Candidate(1, 1, {{1, 1}, {10, 1}}, {1.0, 2.0});  // y = 1 + 2 ln x
  EXPECT_NEAR(EvaluateActive(ActiveEquationOf(wb), wb, 1, std::exp(1.0)), 3.0, 1e-12);
  EXPECT_FALSE(wb.MathErrorFlag);
  // The ln(x) function's stand-in for x <= 0 is -100, without a fault.
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 0.0), 1.0 - 200.0);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, -1.0), 1.0 - 200.0);
  EXPECT_FALSE(wb.MathErrorFlag);
  Candidate(3, 1, {{11, 1}}, {1.0});  // y = exp(x), limited to e^100
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 3, 150.0), std::exp(100.0));
  EXPECT_FALSE(wb.MathErrorFlag);
  Candidate(2, 1, {{2, 2}}, {1.0});  // y = 1/x
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 2, 0.0), 1e100);
  EXPECT_TRUE(wb.MathErrorFlag);
  // Lowered by hand so that the last check proves row 4 raised the flag itself. Its value, -100,
  // is the one the ln(x) function gives, so only the flag tells the two apart.
  wb.MathErrorFlag = false;
  Candidate(4, 1, {{2, 3}}, {1.0});  // y = ln x as a transform: guarded
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 4, -1.0), -100.0);
  EXPECT_TRUE(wb.MathErrorFlag);
}

TEST_F(FittingTest, UserEquationWithItsConstants) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "C0 + C1*X^2"));
  wb.EquationKind = kUserDefined;
  wb.UserConstant[0] = 1.5;
  wb.UserConstant[1] = -2.0;
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 3.0), 1.5 - 18.0);
  // A changed constant takes effect without compiling the formula again: 1.5 + 0.5 * 4 = 3.5.
  wb.UserConstant[1] = 0.5;
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 7, 2.0),
                   3.5);  // the row does not matter
}

TEST_F(FittingTest, SplineAndItsDataRange) {
  Points({{0, 0}, {1, 2}, {3, 3}});
  // BuildSpline itself makes the spline the active equation. The segments have slopes 2 and 0.5,
  // and past x = 3 the last one is extended: 3 + 0.5 * 2 = 4, with the mark set.
  ASSERT_TRUE(Runs([&] { BuildSpline(wb, SplineKind::kPointToPoint); }));
  ASSERT_TRUE(wb.SplineReady);
  ASSERT_EQ(wb.EquationKind, kSpline);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 2.0), 2.5);
  EXPECT_FALSE(wb.OutsideDataRange);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 5.0), 4.0);
  EXPECT_TRUE(wb.OutsideDataRange);
  // Another kind of equation clears the mark.
  wb.EquationKind = kLinearCombination;
  Candidate(1, 1, {{2, 1}}, {1.0});
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 5.0), 5.0);
  EXPECT_FALSE(wb.OutsideDataRange);
}

}  // namespace
}  // namespace velmor::testing
