// Formulas are typed by users and read from data files: whatever the text,
// tokenizing, compiling and evaluating must stay within the token table, the
// program and the evaluation stack, and leave a well-formed result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/compiler.h"
#include "workbench/equation/evaluator.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  // A trap ends the process even in builds where NDEBUG turns assert off, so a broken rule always
  // counts as a crash for the fuzzer.
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The empty input must be turned away before data[0] is read; a single byte is enough and gives
  // an empty formula.
  if (size == 0 || size > 400) return 0;
  // The first byte carries two choices: byte 5 takes entry 2 of the mode table (5 % 3) and, as its
  // bit 4 is set, suppresses data warnings.
  const velmor::FormulaMode mode = velmor::kFormulaModeLetters[data[0] % 3].mode;

  platform::HeadlessBackend backend;
  platform::Console console(backend);
  velmor::Session wb(console);
  wb.SuppressDataWarnings = (data[0] & 4) != 0;
  wb.Parser.LineBuffer.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  // Taken before tokenizing, which may rewrite the buffer in place but must keep its size.
  const std::size_t length = wb.Parser.LineBuffer.size();

  velmor::TokenizeExpression(wb.Parser);
  const velmor::ParserState& p = wb.Parser;
  Check(p.LineBuffer.size() == length);
  Check(p.TokenCount >= 0 && p.TokenCount <= velmor::kMaxTokens);
  for (int k = 1; k <= p.TokenCount; ++k) {
    const velmor::Token& t = p.TokenTable[k];
    Check(t.TokenStart >= 1 && t.TokenStart <= t.TokenEnd);
    Check(t.TokenEnd <= static_cast<int>(length));
    // Tokens are in text order and never overlap: after one ending at 3, the next starts at 4 or
    // later.
    if (k > 1) Check(t.TokenStart > p.TokenTable[k - 1].TokenEnd);
  }
  for (std::size_t i = 0; i < length; ++i) {
    Check(!(p.LineBuffer[i] >= 'a' && p.LineBuffer[i] <= 'z'));
    if (i + 1 < length) Check(!(p.LineBuffer[i] == '*' && p.LineBuffer[i + 1] == '*'));
  }

  wb.CompileError = false;
  velmor::CompileExpression(wb.Parser, wb, mode, wb.SuppressDataWarnings);
  if (wb.CompileError) return 0;
  const velmor::CompiledExpression& code = p.WorkCode;
  Check(code.CodeLength >= 0 && code.CodeLength <= p.TokenCount);
  for (int i = 1; i <= code.CodeLength; ++i) {
    if (code.CodeIsOperator[i]) continue;
    const int slot = code.Code[i];
    // The operand slots allowed depend on the mode: a user equation may use constants but not Y,
    // the other modes Y but not constants.
    const bool variable = slot == velmor::kSlotX ||
                          (slot == velmor::kSlotY && mode != velmor::FormulaMode::kUserEquation);
    const bool constant = mode == velmor::FormulaMode::kUserEquation &&
                          slot >= velmor::kSlotFirstConstant && slot < velmor::kSlotFirstLiteral;
    const bool literal = slot >= velmor::kSlotFirstLiteral && slot < velmor::kSlotY;
    Check(variable || constant || literal);
  }

  // All three programs get the same code, so whichever evaluator the mode selects runs the formula
  // just compiled.
  wb.XTransposeCode = wb.YTransposeCode = wb.UserEquationCode = code;
  // Zero and a negative reach the edges of division, roots and logarithms; 1e60 overflows a double
  // by its sixth power.
  const double xs[] = {0.0, -1.5, 2.0, 1e60};
  for (const double x : xs) {
    // Set again for each x, so that a failure at one value is not taken for one at the next.
    wb.EvalOk = true;
    if (mode == velmor::FormulaMode::kUserEquation) {
      velmor::EvaluateUserEquation(wb, wb, x);
    } else {
      velmor::EvaluateXTranspose(wb, wb, x, 0.5 * x);
    }
    // A malformed evaluation is always reported.
    if (!wb.EvalOk) Check(wb.MathErrorFlag);
  }
  return 0;
}
