// The exact derivatives of a compiled equation: the value is the plain
// evaluator's to the last bit, the gradient that of the formula (checked
// against central differences), and a point where guarded arithmetic had
// to replace a value is marked.
#include "workbench/equation/gradient_evaluator.h"

#include <cmath>

#include "equation_fixture.h"
#include "workbench/equation/evaluator.h"

namespace velmor::testing {
namespace {

TEST_F(EquationTest, GradientMatchesTheFormulaAndTheValueThePlainEvaluator) {
  const struct {
    const char* text;
    double x;
  } cases[] = {
      {"C0*(1-EXP(0-C1*X))", 3.0},
      {"(C0+C1*X+C2*X^2+C3*X^3)/(1+C4*X+C5*X^2+C6*X^3)", 1.3},
      {"C0*(X^2+X*C1)/(X^2+X*C2+C3)", 0.4},
      {"C0*X^C1", 2.5},
      {"C1^X", 1.7},
      {"SQRT(C0*X)+LN(C1*X)-LOG(C2+X)", 2.0},
      {"SIN(C0*X)*COS(C1)+TAN(C2/X)", 0.8},
      {"ATAN(C0*X)+ASIN(C1/4)+ACOS(C2/5)", 1.1},
      {"C0^2^C1", 1.0},
  };
  std::array<double, kMaxGradient> constants{0.7, 1.3, 0.4, 0.9, 0.5, 0.2, 0.1, 1, 1, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(Compile(c.text, 'E').empty());
    const CompiledExpression code = wb.Parser.WorkCode;
    GradientPlan plan;
    for (int k = 0; k < kMaxGradient; ++k)
      if (wb.ConstantUsed[static_cast<std::size_t>(k)])
        plan.index[static_cast<std::size_t>(k)] = plan.count++;
    for (int k = 0; k < kMaxGradient; ++k)
      wb.UserConstant[static_cast<std::size_t>(k)] = constants[static_cast<std::size_t>(k)];
    wb.MathErrorFlag = false;
    const double plain = EvaluateProgram(code, wb.UserConstant, wb, c.x, 0.0);
    const ValueAndGradient g = EvaluateWithGradient(code, constants, plan, c.x);
    EXPECT_FALSE(g.replaced);
    EXPECT_FALSE(wb.MathErrorFlag);
    EXPECT_EQ(g.value, plain);
    for (int k = 0; k < kMaxGradient; ++k) {
      const int i = plan.index[static_cast<std::size_t>(k)];
      if (i < 0) continue;
      const double h = 1e-6 * std::max(1.0, std::fabs(constants[static_cast<std::size_t>(k)]));
      auto up = constants, down = constants;
      up[static_cast<std::size_t>(k)] += h;
      down[static_cast<std::size_t>(k)] -= h;
      const double slope = (EvaluateWithGradient(code, up, plan, c.x).value -
                            EvaluateWithGradient(code, down, plan, c.x).value) /
                           (2 * h);
      EXPECT_NEAR(g.gradient[static_cast<std::size_t>(i)], slope,
                  1e-6 * std::max(1.0, std::fabs(slope)))
          << "C" << k;
    }
  }
}

TEST_F(EquationTest, APointWhereGuardedArithmeticReplacedAValueIsMarked) {
  const struct {
    const char* text;
    double x;
    bool replaced;
  } cases[] = {
      {"C0*LN(X-10)", 1.0, true},  // the logarithm of a negative number
      {"C0/(X-2)", 2.0, true},     // a division by 0
      {"C0*EXP(X)", 90.0, true},   // beyond the exponential's limit
      {"C0*X 2", 1.0, true},       // two operands side by side: malformed
      {"C0*LN(X)", 1.0, false},
  };
  std::array<double, kMaxGradient> constants{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  GradientPlan plan;
  plan.index[0] = 0;
  plan.count = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Compile(c.text, 'E');
    ASSERT_FALSE(wb.CompileError);
    EXPECT_EQ(EvaluateWithGradient(wb.Parser.WorkCode, constants, plan, c.x).replaced, c.replaced);
  }
}

}  // namespace
}  // namespace velmor::testing
