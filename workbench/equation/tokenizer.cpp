/*
 * Scans LineBuffer into raw tokens, joins signs and exponents to their operands in repeated
 * passes, and copies the result into the parser's TokenTable. A token holds 1-based start and end
 * positions, not characters, so every rewrite of the text has to keep its length, and TokenText
 * gives the right characters only while LineBuffer still holds the tokenized text.
 */
#include "workbench/equation/tokenizer.h"

#include <array>
#include <string_view>

#include "platform/text/upper_case.h"
#include "workbench/state/equation_state.h"

namespace velmor {

namespace {

// A 160-character text makes at most 160 raw tokens; longer texts (which the
// callers do not produce) are cut off at this many.
constexpr int kRawCapacity = kMaxText;

// Three passes join signs and exponents; one pass cannot join a sign that
// only becomes joinable after another join ('--2').
constexpr int kJoiningPasses = 3;

bool IsLetter(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
// A point counts as a digit, so '.5' begins a number; '1.2.3' is also a single token at this
// stage.
bool IsDigit(char ch) {
  return ch == '.' || (ch >= '0' && ch <= '9');
}
bool IsOperatorChar(char ch) {
  return std::string_view("+-/*^=()").find(ch) != std::string_view::npos;
}

struct RawTokens {
  std::array<Token, kRawCapacity + 1> Item;  // 1..Count
  int Count = 0;
  bool Overflow = false;
};

class Joiner {
 public:
  Joiner(const std::string& text, RawTokens& tokens) : text_(text), t_(tokens) {}

  void Pass() {
    const int n = t_.Count;
    for (int k = 1; k <= n; ++k) group_[k] = k;
    // A leading minus has no operator before it, so the loop below would miss it: '-2*X' becomes
    // '-2', '*', 'X'. The sign takes over the operand's class because Merge keeps the class of a
    // run's first token.
    if (n >= 2 && IsOperator(1, '-') && IsOperand(2)) {
      group_[2] = group_[1];
      t_.Item[1].TokenClass = t_.Item[2].TokenClass;
    }
    for (int i = 1; i <= n - 1; ++i) {
      // Exponent: '2.1E' '-' '3' is one number.
      if (t_.Item[i].TokenClass == kTokenNumber && LastChar(i) == 'E') {
        // An unbroken '2E3' is already one raw token ending in '3'; only an exponent separated
        // from its digits gets here.
        group_[i + 1] = group_[i];
        if (i + 2 <= n) {
          group_[i + 2] = group_[i];
          const char first = FirstChar(i + 2);
          if ((first == '-' || first == '+') && i + 3 <= n) group_[i + 3] = group_[i];
        }
      }
      // A sign after an operator belongs to what follows it: 'X*-2'.
      if (t_.Item[i].TokenClass == kTokenOperator && t_.Item[i + 1].TokenClass == kTokenOperator &&
          FirstChar(i) != ')' && i + 2 <= n && (IsOperator(i + 1, '+') || IsOperator(i + 1, '-'))) {
        // '(' counts as an operator, so the sign in '(-2)' is joined, but after ')' a minus
        // subtracts: '(X)-2' stays five tokens.
        group_[i + 2] = group_[i + 1];
        t_.Item[i + 1].TokenClass =
            t_.Item[i + 2].TokenClass == kTokenName ? kTokenName : kTokenNumber;
      }
    }
    Merge();
  }

 private:
  char FirstChar(int k) const { return text_[t_.Item[k].TokenStart - 1]; }
  char LastChar(int k) const { return text_[t_.Item[k].TokenEnd - 1]; }
  bool IsOperator(int k, char ch) const {
    const Token& tok = t_.Item[k];
    return tok.TokenClass == kTokenOperator && tok.TokenStart == tok.TokenEnd && FirstChar(k) == ch;
  }
  bool IsOperand(int k) const {
    return t_.Item[k].TokenClass == kTokenNumber || t_.Item[k].TokenClass == kTokenName;
  }

  // Every run of tokens with the same group becomes one token with the
  // first token's start and class and the last token's end.
  void Merge() {
    int out = 0;
    for (int k = 1; k <= t_.Count; ++k) {
      if (out > 0 && group_[k] == group_[k - 1]) {
        // Only the end moves, so blanks between the joined parts become part of the token. Writing
        // in place is possible because out never gets ahead of k.
        t_.Item[out].TokenEnd = t_.Item[k].TokenEnd;
      } else {
        t_.Item[++out] = t_.Item[k];
      }
    }
    t_.Count = out;
  }

  const std::string& text_;
  RawTokens& t_;
  std::array<int, kRawCapacity + 1> group_{};
};

}  // namespace

void TokenizeExpression(ParserState& parser) {
  std::string& text = parser.LineBuffer;
  const int length = static_cast<int>(text.size());

  // The second star becomes a blank instead of being erased, which keeps the length and all later
  // positions: 'X**2' turns into 'X^ 2'.
  for (int i = 1; i <= length - 1; ++i) {
    if (text[i - 1] == '*' && text[i] == '*') {
      text[i - 1] = '^';
      text[i] = ' ';
    }
  }

  RawTokens raw;
  int current = kTokenNone;
  for (int i = 1; i <= length; ++i) {
    // Upper-casing must come before the class test, as IsLetter knows only 'A' to 'Z' and a small
    // letter would act as a separator.
    const char ch = text[i - 1] =
        static_cast<char>(platform::UpperCase(static_cast<unsigned char>(text[i - 1])));
    const bool letter = IsLetter(ch);
    if (letter || IsDigit(ch)) {
      if (current == kTokenNone || current == kTokenOperator) {
        // The first character settles the class for the whole token: 'C1' is a name, '2.1E' a
        // number.
        current = letter ? kTokenName : kTokenNumber;
        if (raw.Count == kRawCapacity) {
          raw.Overflow = true;
          // Without this reset the next letter or digit would lengthen the last stored token
          // instead of being dropped.
          current = kTokenNone;
          continue;
        }
        raw.Item[++raw.Count] = Token{i, i, current, 0, 0, 0.0};
      } else {
        raw.Item[raw.Count].TokenEnd = i;
      }
    } else if (IsOperatorChar(ch)) {
      if (raw.Count == kRawCapacity) {
        raw.Overflow = true;
        current = kTokenNone;
        continue;
      }
      current = kTokenOperator;
      raw.Item[++raw.Count] = Token{i, i, kTokenOperator, 0, 0, 0.0};
    } else {
      current = kTokenNone;
    }
  }

  Joiner joiner(text, raw);
  for (int pass = 0; pass < kJoiningPasses; ++pass) joiner.Pass();

  // The table limit is applied to the joined tokens, so a text with more raw tokens than
  // kMaxTokens still fits if joining brings the count down far enough.
  parser.TokenOverflow = raw.Overflow || raw.Count > kMaxTokens;
  parser.TokenCount = raw.Count > kMaxTokens ? kMaxTokens : raw.Count;
  parser.TokenTable[0] = Token{};
  for (int k = 1; k <= parser.TokenCount; ++k) parser.TokenTable[k] = raw.Item[k];
}

std::string TokenText(const ParserState& parser, int k) {
  const Token& tok = parser.TokenTable[k];
  // Tested before the subtraction, since a start of 0 would become a huge unsigned position and
  // substr would throw.
  if (tok.TokenStart < 1 || tok.TokenEnd < tok.TokenStart) return {};
  return parser.LineBuffer.substr(tok.TokenStart - 1, tok.TokenEnd - tok.TokenStart + 1);
}

}  // namespace velmor
