// The compiler: postfix programs of good formulas and the messages of bad
// ones, in the three modes.

#include <map>
#include <string>
#include <vector>

#include "equation_fixture.h"
#include "support/case_name.h"

namespace velmor::testing {
namespace {

using Lines = std::vector<std::string>;

// The program is the listing of the postfix code, in which operands appear as slot numbers: 0 is
// X, 1 to 10 are C0 to C9, 11 and up are the literals in order of appearance, and 100 is Y. So C0
// prints as 1 and C1 as 2.
struct ProgramCase {
  const char* text;
  char mode;
  const char* program;
  // Expected values by slot. Slots left out are not compared, so an empty map checks the program
  // alone, even where the formula holds numbers.
  std::map<int, double> literals;
};

// Each case runs as a test of its own with a new fixture, so nothing set by one compile reaches
// the next.
class CompilerPrograms : public EquationTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(CompilerPrograms, CompileToPostfix) {
  const ProgramCase& c = GetParam();
  // With the no-constants warning off, the empty list expected below holds even for a formula that
  // uses none of C0 to C9.
  wb.SuppressDataWarnings = true;
  EXPECT_EQ(Compile(c.text, c.mode), Lines{});
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(Listing(wb.Parser.WorkCode), c.program);
  for (const auto& [slot, value] : c.literals) {
    EXPECT_DOUBLE_EQ(wb.Parser.WorkCode.Literal[slot], value) << "slot " << slot;
  }
}

// A minus where an operand is due becomes part of the number: X*-2.5E-1 stores -0.25 in slot 11
// and emits no subtraction. A leading plus stays an operator, as +2*X shows. Left association
// makes 2^3^2 mean (2^3)^2, which is 64 and not 512. Its two 2s take slots 11 and 13, since equal
// literals do not share a slot.
INSTANTIATE_TEST_SUITE_P(
    Formulas, CompilerPrograms,
    ::testing::Values(
        ProgramCase{"C0*X + 2.1E2*SIN(C1/X)", 'E', "1 0 * 11 2 0 / SIN * +", {{11, 210.0}}},
        ProgramCase{"X^-2", 'X', "0 11 ^", {{11, -2.0}}},
        // The function meets "^" of equal priority: a malformed program.
        ProgramCase{"2^SIN(X)", 'X', "11 ^ 0 SIN", {{11, 2.0}}},
        ProgramCase{"2^(SIN(X))", 'X', "11 0 SIN ^", {}},
        // Every operator is left-associative, "^" included.
        ProgramCase{"2^3^2", 'Y', "11 12 ^ 13 ^", {{11, 2.0}, {12, 3.0}, {13, 2.0}}},
        ProgramCase{"X-Y-1", 'Y', "0 100 - 11 -", {}},
        ProgramCase{"SIN X^2", 'X', "0 SIN 11 ^", {}},
        ProgramCase{"SIN(X)*2", 'X', "0 SIN 11 *", {}},
        ProgramCase{"X = X*2", 'X', "0 0 11 * =", {}},
        ProgramCase{"x**2", 'X', "0 11 ^", {{11, 2.0}}},
        ProgramCase{"ln(x)+log(y)", 'Y', "0 LN 100 LOG +", {}},
        ProgramCase{"tan(atan(asin(acos(sqrt(exp(cos(x)))))))",
                    'X',
                    "0 COS EXP SQRT ACOS ASIN ATAN TAN",
                    {}},
        ProgramCase{"-2*X", 'X', "11 0 *", {{11, -2.0}}},
        ProgramCase{"X*-2.5E-1", 'X', "0 11 *", {{11, -0.25}}},
        ProgramCase{".5+C9", 'E', "11 10 +", {{11, 0.5}}},
        // Operands and operators are not checked to alternate.
        ProgramCase{"+2*X", 'X', "11 0 * +", {}}, ProgramCase{"X,2", 'X', "0 11", {}},
        ProgramCase{"X+", 'X', "0 +", {}}, ProgramCase{"()", 'X', "", {}}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

// C3 occurs twice but counts once, so the total is 2. The flags are indexed by constant number,
// and the entries not listed in the initializer are false.
TEST_F(EquationTest, ConstantsInUseAreCounted) {
  EXPECT_EQ(Compile("C3*X + C0 - C3", 'E'), Lines{});
  EXPECT_EQ(wb.ConstantCount, 2);
  const std::array<bool, kConstants> used{true, false, false, true};
  EXPECT_EQ(wb.ConstantUsed, used);

  // This second compile on the same workbench also proves that the count and flags of the previous
  // formula are cleared rather than added to.
  EXPECT_EQ(Compile("X", 'E'), Lines{"Warning... no constants (C0-C9) are used"});
  EXPECT_FALSE(wb.CompileError);  // a warning, not an error
  EXPECT_EQ(wb.ConstantCount, 0);
  EXPECT_EQ(wb.ConstantUsed, (std::array<bool, kConstants>{}));

  wb.SuppressDataWarnings = true;
  EXPECT_EQ(Compile("X", 'E'), Lines{});
}

// The messages are compared whole, in order and with repeats, so a name reported by two checks
// must be listed twice.
struct MessageCase {
  const char* text;
  char mode;
  Lines messages;
};

class CompilerMessages : public EquationTest, public ::testing::WithParamInterface<MessageCase> {};

// Warnings stay on here, so a mode E formula may add the no-constants line to its errors. That
// line alone would not set CompileError; the errors beside it do.
TEST_P(CompilerMessages, RefuseWithMessages) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(Compile(c.text, c.mode), c.messages);
  EXPECT_TRUE(wb.CompileError);
}

// Where a case expects this warning it comes last, after the errors.
const char* const kWarning = "Warning... no constants (C0-C9) are used";

// A minus joins the name after it just as it joins a number, so -X and -C1 are looked up as names
// and refused, while -2*X compiles. In X^-C1 the refused constant does not count as used, hence
// the warning as well.
INSTANTIATE_TEST_SUITE_P(
    Formulas, CompilerMessages,
    ::testing::Values(
        MessageCase{"1E--2", 'X', {"Error in number --> 1E--2"}},
        MessageCase{"2X+1.2.3", 'X', {"Error in number --> 2X", "Error in number --> 1.2.3"}},
        MessageCase{"--2", 'Y', {"Error in number --> --2"}},
        // Every check of the first three steps runs.
        MessageCase{"C0*2X",
                    'Y',
                    {"Error in number --> 2X", "Unrecognized variable --> C0",
                     "Unrecognized variable --> C0"}},
        MessageCase{"-X", 'E', {"Unrecognized variable --> -X", kWarning}},
        MessageCase{"-X", 'X', {"Unrecognized variable --> -X", "Unrecognized variable --> -X"}},
        MessageCase{"X^-C1",
                    'E',
                    {"Unrecognized variable --> -C1", "Unrecognized variable --> -C1", kWarning}},
        MessageCase{"C10*X", 'E', {"Unrecognized variable --> C10"}},
        MessageCase{"C*X", 'E', {"Unrecognized variable -->C", kWarning}},
        MessageCase{"CA+C1", 'E', {"Unrecognized variable -->CA"}},
        MessageCase{"X1+C0", 'E', {"Unrecognized variable --> X1"}},
        MessageCase{"ABC",
                    'E',
                    {"Unrecognized variable --> ABC", "Unrecognized variable --> ABC", kWarning}},
        MessageCase{"ATA(X)+SQR(X)",
                    'E',
                    {"Unrecognized variable --> ATA", "Unrecognized variable --> ATA",
                     "Unrecognized variable --> SQR", "Unrecognized variable --> SQR", kWarning}},
        MessageCase{"XX", 'X', {"Unrecognized variable --> XX"}},
        MessageCase{"Z", 'Y', {"Unrecognized variable --> Z"}},
        MessageCase{"C0*Y+Y",
                    'E',
                    {"Error...  Y is ONLY used in Transpose Definitions",
                     "Error...  Y is ONLY used in Transpose Definitions"}},
        MessageCase{"X+1)", 'X', {"Parentheses mismatch error"}},
        MessageCase{"(X+1", 'X', {"Parentheses mismatch error"}},
        MessageCase{")X(", 'X', {"Parentheses error", "Parentheses mismatch error"}},
        MessageCase{"X+1)*(2", 'X', {"Parentheses mismatch error"}}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

// Only an increase is required, so the test does not fix how many beeps one error gives.
TEST_F(EquationTest, ParenthesesMismatchBeeps) {
  const int before = backend.Bells();
  Compile("(X", 'X');
  EXPECT_GT(backend.Bells(), before);
}

TEST_F(EquationTest, TooManyTokensAreRefused) {
  std::string text = "X";
  // One X and forty pairs of "+X" make 1 + 2 * 40 = 81 tokens, one over the limit. Dropping the
  // last character later leaves exactly 80.
  for (int k = 0; k < 40; ++k) text += "+X";
  EXPECT_EQ(Compile(text, 'X'), Lines{"Formula too long --> more than 80 tokens"});
  EXPECT_TRUE(wb.CompileError);

  // Exactly 80 tokens compile (to a malformed program ending in "+").
  EXPECT_EQ(Compile(text.substr(0, text.size() - 1), 'X'), Lines{});
  EXPECT_EQ(wb.Parser.WorkCode.CodeLength, 80);

  // The most literals a formula can hold keep their slots below Y's.
  std::string literals;
  // The spaces keep the ones apart as 79 separate tokens, which compile because adjacent operands
  // are accepted. With Y they fill all 80 places.
  for (int k = 0; k < 79; ++k) literals += "1 ";
  EXPECT_EQ(Compile(literals + "Y", 'Y'), Lines{});
  const CompiledExpression& code = wb.Parser.WorkCode;
  // Code is counted from 1, so entry 79 is the last literal: 11 + 78 = 89, still below Y's slot
  // 100. A higher token limit would bring the two closer.
  EXPECT_EQ(code.Code[79], 89);
  EXPECT_EQ(code.Code[80], kSlotY);
}

}  // namespace
}  // namespace velmor::testing
