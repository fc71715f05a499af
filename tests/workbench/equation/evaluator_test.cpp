// Evaluating compiled formulas: values, the guarded results that absorb
// illegal arithmetic, and the malformed-program rule.

#include "workbench/equation/evaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "equation_fixture.h"
#include "support/case_name.h"
#include "workbench/equation/operators.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

// Each table row compiles a formula, evaluates it in the mode its letter names, then checks the
// value and the two flags left behind. The later tests cover InputOk, flags over successive
// evaluations, and programs assembled by hand. The workbench supplies the constants and also
// receives the flags, so state carries over between evaluations within a test. Malformed formulas
// still compile here; it is their evaluation that reports them, through EvalOk.
struct EvalCase {
  const char* text;
  char mode;
  // The user equation is evaluated from x alone, so y has no effect in rows of mode 'E'.
  double x, y;
  double expected;
  bool math_error;  // MathErrorFlag afterwards
  bool eval_ok;
};

class EvaluatorTable : public EquationTest, public ::testing::WithParamInterface<EvalCase> {};

TEST_P(EvaluatorTable, Evaluates) {
  const EvalCase& c = GetParam();
  wb.SuppressDataWarnings = true;
  ASSERT_TRUE(CompileStoredFormula(wb, ModeOfLetter(c.mode), c.text)) << c.text;
  // C0 = 2, C1 = 0.5 and C2 = 1 are what the expected values assume: the first row at x = 2 gives
  // 2*exp(0.5*2) + 1.
  wb.UserConstant = {2.0, 0.5, 1.0, 1, 1, 1, 1, 1, 1, 1};
  // Evaluation raises this flag without lowering it, so it must be false beforehand for the check
  // below to concern this evaluation alone.
  wb.MathErrorFlag = false;
  double value = 0.0;
  switch (ModeOfLetter(c.mode)) {
    case FormulaMode::kXTranspose:
      value = EvaluateXTranspose(wb, wb, c.x, c.y);
      break;
    case FormulaMode::kYTranspose:
      value = EvaluateYTranspose(wb, wb, c.x, c.y);
      break;
    case FormulaMode::kUserEquation:
      value = EvaluateUserEquation(wb, wb, c.x);
      break;
  }
  // The tolerance is relative above magnitude 1 and a flat 1e-12 below it, so an expected 0 can
  // still be compared. For the SIN row, about 191.45, it is about 1.9e-10.
  EXPECT_NEAR(value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.text;
  EXPECT_EQ(wb.MathErrorFlag, c.math_error) << c.text;
  EXPECT_EQ(wb.EvalOk, c.eval_ok) << c.text;
}

// Powers group from the left: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. LOG is decimal and LN natural,
// so LOG(1000) + LN(exp(2)) is 3 + 2 = 5. Illegal arithmetic sets only the error flag, while a
// malformed program also clears EvalOk.
INSTANTIATE_TEST_SUITE_P(
    Formulas, EvaluatorTable,
    ::testing::Values(
        EvalCase{"C0*EXP(C1*X)+C2", 'E', 2.0, 0.0, 2.0 * std::exp(1.0) + 1.0, false, true},
        EvalCase{"C0*X + 2.1E2*SIN(C1/X)", 'E', 0.25, 0.0, 0.5 + 210.0 * std::sin(2.0), false,
                 true},
        EvalCase{"Y/X", 'Y', 2.0, 8.0, 4.0, false, true},
        EvalCase{"X-Y-1", 'X', 10.0, 3.0, 6.0, false, true},
        EvalCase{"2^3^2", 'X', 0.0, 0.0, 64.0, false, true},
        EvalCase{"X^-2", 'X', 2.0, 0.0, 0.25, false, true},
        EvalCase{"x**2", 'X', -3.0, 0.0, 9.0, false, true},
        EvalCase{"SQRT(X)", 'X', 16.0, 0.0, 4.0, false, true},
        EvalCase{"LOG(X)+LN(Y)", 'X', 1000.0, std::exp(2.0), 5.0, false, true},
        EvalCase{"TAN(X)", 'X', 0.5, 0.0, std::tan(0.5), false, true},
        EvalCase{"ATAN(X)", 'X', 1.0, 0.0, std::numbers::pi / 4.0, false, true},
        EvalCase{"ACOS(X)", 'X', 0.5, 0.0, std::numbers::pi / 3.0, false, true},
        EvalCase{"COS(X)", 'X', 0.0, 0.0, 1.0, false, true},
        // "=" keeps its left operand.
        EvalCase{"X = X*2", 'X', 3.0, 0.0, 3.0, false, true},
        // Illegal arithmetic gives the guarded substitutes and the flag.
        EvalCase{"ASIN(2)", 'X', 0.0, 0.0, std::atan(2.0 / std::sqrt(3.0)), true, true},
        EvalCase{"1/(X-X)", 'X', 5.0, 0.0, 1.0, true, true},
        EvalCase{"LN(X)", 'X', 0.0, 0.0, -100.0, true, true},
        EvalCase{"EXP(X)", 'X', 86.0, 0.0, std::exp(85.0), true, true},
        // Malformed programs: the bottom value, EvalOk cleared, the flag.
        EvalCase{"X 2", 'X', 3.0, 0.0, 3.0, true, false},
        EvalCase{"X,2", 'X', 3.0, 0.0, 3.0, true, false},
        EvalCase{"X+", 'X', 3.0, 0.0, 3.0, true, false},
        EvalCase{"+X", 'X', 3.0, 0.0, 3.0, true, false},
        EvalCase{"+2*X", 'X', 3.0, 0.0, 6.0, true, false},
        // "^" is applied before its right operand exists and SIN is skipped.
        EvalCase{"2^SIN(X)", 'X', 1.0, 0.0, 2.0, true, false},
        // "=" pops the "(" into the program.
        EvalCase{"(X=2)", 'X', 3.0, 0.0, 3.0, true, false},
        // Nothing left on the stack gives 0.
        EvalCase{"SIN", 'X', 3.0, 0.0, 0.0, true, false},
        EvalCase{"()", 'X', 3.0, 0.0, 0.0, true, false}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

TEST_F(EquationTest, DivisionWritesInputOk) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "1/X"));
  EvaluateXTranspose(wb, wb, 0.0, 0.0);
  EXPECT_FALSE(wb.InputOk);
  // After 1/0 cleared InputOk, the legal 1/4 must set it again; unlike MathErrorFlag, it does not
  // stay at its error state.
  EvaluateXTranspose(wb, wb, 4.0, 0.0);
  EXPECT_TRUE(wb.InputOk);
}

TEST_F(EquationTest, EachEvaluationStartsWellFormedButKeepsTheFlag) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "X 2"));
  // The second compile must leave the first program intact, as each transpose is evaluated from
  // its own stored program.
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "Y*2"));
  EvaluateXTranspose(wb, wb, 1.0, 1.0);
  EXPECT_FALSE(wb.EvalOk);
  EXPECT_EQ(EvaluateYTranspose(wb, wb, 1.0, 1.5), 3.0);
  EXPECT_TRUE(wb.EvalOk);
  EXPECT_TRUE(wb.MathErrorFlag);  // only the caller clears it
}

// An evaluation reads only its program and the constants and writes only
// the evaluation flags: it runs without a workbench.
TEST(EvaluatorRecords, RunsOnTheProgramTheConstantsAndTheFlagsAlone) {
  CompiledExpression code;  // C1 * X / (C0 - X)
  // The program is in postfix order: operands come before the operator that consumes them, so C0
  // and X are subtracted before the division takes both results.
  const std::array<std::pair<int, bool>, 7> items{{{kSlotFirstConstant + 1, false},
                                                   {kSlotX, false},
                                                   {kOpMultiply, true},
                                                   {kSlotFirstConstant, false},
                                                   {kSlotX, false},
                                                   {kOpSubtract, true},
                                                   {kOpDivide, true}}};
  // The length is raised before each write because program entries count from 1.
  for (const auto& [item, is_operator] : items) {
    ++code.CodeLength;
    code.Code[code.CodeLength] = static_cast<std::int16_t>(item);
    code.CodeIsOperator[code.CodeLength] = is_operator;
  }
  const std::array<double, kConstants> constants{4.0, 3.0, 1, 1, 1, 1, 1, 1, 1, 1};

  EvaluationFlags flags;
  // With C0 = 4, C1 = 3 and x = 2 this is 3*2 / (4-2) = 3.
  EXPECT_EQ(EvaluateProgram(code, constants, flags, 2.0, 0.0), 3.0);
  EXPECT_TRUE(flags.EvalOk);
  EXPECT_TRUE(flags.InputOk);
  EXPECT_FALSE(flags.MathErrorFlag);

  // EvalOk stays true below because a zero divisor is an arithmetic error in a well-formed
  // program.
  EvaluateProgram(code, constants, flags, 4.0, 0.0);  // 12 / 0
  EXPECT_FALSE(flags.InputOk);
  EXPECT_TRUE(flags.MathErrorFlag);
  EXPECT_TRUE(flags.EvalOk);
}

TEST_F(EquationTest, ProgramsFromOutsideCannotOverrunTheStack) {
  // A program of the greatest length, all operands, and one with a slot and
  // an operator code the compiler never writes.
  CompiledExpression code;
  code.CodeLength = kMaxCodeLength;
  // No operator consumes these operands, so the result is the bottom value, 7, and EvalOk is
  // cleared.
  for (int i = 1; i <= kMaxCodeLength; ++i) code.Code[i] = kSlotX;
  EXPECT_EQ(EvaluateProgram(code, wb.UserConstant, wb, 7.0, 0.0), 7.0);
  EXPECT_FALSE(wb.EvalOk);

  CompiledExpression odd;
  odd.CodeLength = 3;
  odd.Code[1] = -5;
  odd.Code[2] = kSlotX;
  odd.Code[3] = 99;
  odd.CodeIsOperator[3] = true;
  // The malformed program above has raised the flag, so it is cleared to show that this one raises
  // it too.
  wb.MathErrorFlag = false;
  EvaluateProgram(odd, wb.UserConstant, wb, 1.0, 0.0);
  EXPECT_FALSE(wb.EvalOk);
  EXPECT_TRUE(wb.MathErrorFlag);
}

}  // namespace
}  // namespace velmor::testing
