/*
 * Turns the tokens of a formula into a postfix program of slot numbers and operator codes.
 * Operators are recognised first, then numbers are read and names mapped to slots, in place in the
 * parser's token table; the conversion reads those values and writes WorkCode. Errors are gathered
 * in one outcome instead of stopping at the first, but the conversion runs only if the earlier
 * steps left CompileError clear. It can still fail itself, so WorkCode counts only when the flag
 * is clear at the end.
 */
#include "workbench/equation/compiler.h"

#include <array>
#include <string>
#include <utility>

#include "platform/text/number_reader.h"
#include "workbench/equation/compile_messages.h"
#include "workbench/equation/operators.h"
#include "workbench/equation/tokenizer.h"

namespace velmor {

namespace {

// Refers to the caller's parser and equation state, so it must not outlive them. One object serves
// one compilation, as Run moves the outcome out.
class Compiler {
 public:
  Compiler(ParserState& parser, EquationState& state, FormulaMode mode, bool suppress_warnings)
      : state_(state),
        p_(parser),
        equation_(mode == FormulaMode::kUserEquation),
        suppress_warnings_(suppress_warnings) {}

  CompileOutcome Run() {
    Steps();
    return std::move(outcome_);
  }

 private:
  void Steps() {
    if (p_.TokenOverflow) {
      Error(kFormulaTooLong);
      return;
    }
    // A name token that matches an operator or function is reclassified here, or the name checks
    // would refuse it.
    FindOperators();
    ReadNumbers();
    if (equation_) {
      CheckEquationNames();
    } else {
      CheckTransposeNames();
    }
    // A flag left set before the call would also end the compilation here, without a message.
    if (state_.CompileError) return;
    ToPostfix();
  }

  void Message(std::string_view message, std::string_view token = {}) {
    outcome_.Messages.push_back({message, std::string(token)});
  }
  void Error(std::string_view message, std::string_view token = {}) {
    Message(message, token);
    state_.CompileError = true;
  }

  // Step 1: a token whose whole text is an operator or function name.
  void FindOperators() {
    for (int k = 1; k <= p_.TokenCount; ++k) {
      Token& tok = p_.TokenTable[k];
      const std::string text = TokenText(p_, k);
      if (const OperatorInfo* op = FindOperator(text)) {
        tok.TokenClass = kTokenOperator;
        tok.TokenPriority = op->Priority;
        tok.TokenValue = op->Code;
      } else if (tok.TokenClass == kTokenOperator) {
        Error(kOperatorNotFound, text);
      }
    }
  }

  // Step 2.
  void ReadNumbers() {
    for (int k = 1; k <= p_.TokenCount; ++k) {
      Token& tok = p_.TokenTable[k];
      if (tok.TokenClass != kTokenNumber) continue;
      const std::string text = TokenText(p_, k);
      bool ok = false;
      platform::ParseReal(text, tok.TokenNumber, ok);
      if (!ok) Error(kErrorInNumber, text);
    }
  }

  // Step 3, transposes: only X and Y.
  void CheckTransposeNames() {
    for (int k = 1; k <= p_.TokenCount; ++k) {
      Token& tok = p_.TokenTable[k];
      if (tok.TokenClass != kTokenName) continue;
      const std::string text = TokenText(p_, k);
      if (text.size() >= 2) Error(kUnrecognizedVariable, text);
      if (text[0] != 'X' && text[0] != 'Y') Error(kUnrecognizedVariable, text);
      tok.TokenValue = text[0] == 'Y' ? kSlotY : kSlotX;
    }
  }

  // Step 3, user equation: X and C0..C9 (Y is refused while converting).
  void CheckEquationNames() {
    // Rebuilt even for a formula that is then refused, so the previous equation's flags are lost.
    state_.ConstantUsed.fill(false);
    for (int k = 1; k <= p_.TokenCount; ++k) {
      Token& tok = p_.TokenTable[k];
      if (tok.TokenClass != kTokenName) continue;
      const std::string text = TokenText(p_, k);
      const char first = text[0];
      if (text.size() > 2) Error(kUnrecognizedVariable, text);
      if (text.size() == 2 && (first == 'X' || first == 'Y')) Error(kUnrecognizedVariable, text);
      if (first != 'X' && first != 'Y' && first != 'C') Error(kUnrecognizedVariable, text);
      if (first == 'X') {
        tok.TokenValue = kSlotX;
      } else if (first == 'Y') {
        tok.TokenValue = kSlotY;
      } else if (first == 'C') {
        const char last = text.back();
        // C7 gives digit 7 and the seventh slot after that of C0; a lone C ends in no digit and is
        // refused.
        if (last >= '0' && last <= '9') {
          const int digit = last - '0';
          tok.TokenValue = kSlotFirstConstant + digit;
          state_.ConstantUsed[digit] = true;
        } else {
          Error(kUnrecognizedConstant, text);
        }
      }
    }
    // Counts distinct constants: C1*X+C1+C4 gives 2.
    state_.ConstantCount = 0;
    for (const bool used : state_.ConstantUsed) state_.ConstantCount += used ? 1 : 0;
    if (state_.ConstantCount == 0 && !suppress_warnings_) Message(kNoConstantsWarning);
  }

  // Step 4: operator-stack conversion to postfix.
  void ToPostfix() {
    CompiledExpression& code = p_.WorkCode;
    code.CodeLength = 0;
    // Entry 0 stays unused, so depth is both the number of waiting tokens and the index of the top
    // one.
    std::array<const Token*, kMaxTokens + 1> stack{};
    int depth = 0;
    int opened = 0;
    int closed = 0;
    int literal = kSlotFirstLiteral;

    auto append = [&code](int item, bool is_operator) {
      ++code.CodeLength;
      code.Code[code.CodeLength] = static_cast<std::int16_t>(item);
      code.CodeIsOperator[code.CodeLength] = is_operator;
    };
    auto pop_append = [&]() {
      append(stack[depth]->TokenValue, true);
      --depth;
    };

    for (int k = 1; k <= p_.TokenCount; ++k) {
      const Token& tok = p_.TokenTable[k];
      if (tok.TokenClass == kTokenName) {
        append(tok.TokenValue, false);
        if (equation_ && tok.TokenValue == kSlotY) Error(kYOnlyInTransposes);
      } else if (tok.TokenClass == kTokenNumber) {
        // The program holds the slot number and Literal holds the value under it; a number written
        // twice takes two slots.
        code.Literal[literal] = tok.TokenNumber;
        append(literal, false);
        ++literal;
      } else if (tok.TokenValue == kOpOpenParen) {
        ++opened;
        stack[++depth] = &tok;
      } else if (tok.TokenValue == kOpCloseParen) {
        ++closed;
        // Only an empty stack is caught here. In X+1) the + is popped instead, and the count at
        // the end reports the mismatch.
        if (depth == 0) {
          Error(kParenthesesError);
          stack[++depth] = &tok;
        } else {
          while (depth > 0 && stack[depth]->TokenValue != kOpOpenParen) pop_append();
          if (depth > 0) --depth;  // drop the "("
        }
      } else {
        const int priority = tok.TokenPriority;
        while (depth > 0 && stack[depth]->TokenPriority > priority) pop_append();
        // An equal priority is popped too, which groups to the left: X-1-2 becomes X, 1, -, 2, -.
        if (depth > 0 && stack[depth]->TokenPriority == priority) pop_append();
        stack[++depth] = &tok;
      }
    }
    bool open_waiting = false;
    while (depth > 0) {
      if (stack[depth]->TokenValue == kOpOpenParen) open_waiting = true;
      pop_append();
    }
    // Equal counts are not enough: X+1)*(X has one of each, but its ( is still on the stack at the
    // end.
    if (opened != closed || open_waiting) {
      Error(kParenthesesMismatch);
      outcome_.Beep = true;
    }
  }

  EquationState& state_;
  ParserState& p_;
  bool equation_;
  bool suppress_warnings_;
  CompileOutcome outcome_;
};

}  // namespace

CompileOutcome CompileExpression(ParserState& parser, EquationState& equation, FormulaMode mode,
                                 bool suppress_warnings) {
  return Compiler(parser, equation, mode, suppress_warnings).Run();
}

}  // namespace velmor
