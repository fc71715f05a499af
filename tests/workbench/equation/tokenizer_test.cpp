// The tokenizer: the in-place "**" replacement and upper-casing, token
// boundaries and classes, and the joining of signs and exponents.

#include <string>

#include "equation_fixture.h"
#include "support/case_name.h"

namespace velmor::testing {
namespace {

struct TokenCase {
  const char* text;
  const char* buffer;  // the LineBuffer afterwards
  const char* tokens;
};

class TokenizerTable : public EquationTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(TokenizerTable, SplitsAndJoins) {
  const TokenCase& c = GetParam();
  wb.Parser.LineBuffer = c.text;
  TokenizeExpression(wb.Parser);
  EXPECT_EQ(wb.Parser.LineBuffer, c.buffer);
  EXPECT_EQ(Tokens(), c.tokens);
  EXPECT_FALSE(wb.Parser.TokenOverflow);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerTable,
    ::testing::Values(
        TokenCase{"x**2", "X^ 2", "X:n ^:o 2:#"}, TokenCase{"***", "^ *", "^:o *:o"},
        TokenCase{"c0*x + 2.1e2*sin(c1/x)", "C0*X + 2.1E2*SIN(C1/X)",
                  "C0:n *:o X:n +:o 2.1E2:# *:o SIN:n (:o C1:n /:o X:n ):o"},
        // A run of letters, digits and points takes the class of its first
        // character.
        TokenCase{"2X X2 C0 1.2.3", "2X X2 C0 1.2.3", "2X:# X2:n C0:n 1.2.3:#"},
        TokenCase{"2.1E-2", "2.1E-2", "2.1E-2:#"}, TokenCase{"2.1e+2", "2.1E+2", "2.1E+2:#"},
        TokenCase{"1E--2", "1E--2", "1E--2:#"},
        // A joined token keeps what lies between its parts.
        TokenCase{"2.1E - 3*X", "2.1E - 3*X", "2.1E - 3:# *:o X:n"},
        TokenCase{"-2*X", "-2*X", "-2:# *:o X:n"}, TokenCase{"-X", "-X", "-X:n"},
        TokenCase{"+2*X", "+2*X", "+:o 2:# *:o X:n"}, TokenCase{"X*-2", "X*-2", "X:n *:o -2:#"},
        TokenCase{"X^-C1", "X^-C1", "X:n ^:o -C1:n"}, TokenCase{"--2", "--2", "--2:#"},
        // No sign joins after a closing parenthesis, nor after an operand.
        TokenCase{"(X)-2", "(X)-2", "(:o X:n ):o -:o 2:#"},
        TokenCase{"X -2", "X -2", "X:n -:o 2:#"},
        // Blanks and commas only separate; "((" is two tokens.
        TokenCase{"x,2", "X,2", "X:n 2:#"},
        TokenCase{"((a b))", "((A B))", "(:o (:o A:n B:n ):o ):o"}, TokenCase{"", "", ""},
        TokenCase{"  ", "  ", ""}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

TEST_F(EquationTest, MoreThanEightyTokensAreMarked) {
  std::string text = "X";
  for (int k = 0; k < 40; ++k) text += "+X";  // 81 tokens
  wb.Parser.LineBuffer = text;
  TokenizeExpression(wb.Parser);
  EXPECT_TRUE(wb.Parser.TokenOverflow);
  EXPECT_EQ(wb.Parser.TokenCount, kMaxTokens);

  wb.Parser.LineBuffer = text.substr(2);  // 79 tokens
  TokenizeExpression(wb.Parser);
  EXPECT_FALSE(wb.Parser.TokenOverflow);
  EXPECT_EQ(wb.Parser.TokenCount, 79);
}

TEST_F(EquationTest, TokensAreCountedAfterJoining) {
  // 30 numbers with exponents: 119 raw tokens, 59 once joined.
  std::string text = "1E-1";
  for (int k = 1; k < 30; ++k) text += "+1E-1";
  wb.Parser.LineBuffer = text;
  TokenizeExpression(wb.Parser);
  EXPECT_FALSE(wb.Parser.TokenOverflow);
  EXPECT_EQ(wb.Parser.TokenCount, 59);
}

}  // namespace
}  // namespace velmor::testing
