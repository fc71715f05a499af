// Equations typed on the command line: whatever the text, the command
// line's rules either refuse it or give a text of at most 160 characters
// that the workbench compiles to a program making exactly one value (or
// refuses for its names or numbers), and that program's exact derivatives
// run within their stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/cli/equation_text_rules.h"
#include "workbench/equation/compiler.h"
#include "workbench/equation/gradient_evaluator.h"
#include "workbench/equation/program_check.h"
#include "workbench/equation/tokenizer.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 400) return 0;
  const std::string typed(reinterpret_cast<const char*>(data), size);
  std::string stored, problem;
  if (!velmor::cli::CommandLineEquation(typed, stored, problem)) {
    Check(!problem.empty());
    return 0;
  }
  Check(stored.size() <= velmor::cli::kFormulaLimit);

  platform::HeadlessBackend backend;
  platform::Console console(backend);
  velmor::Session wb(console);
  wb.SuppressDataWarnings = true;
  wb.Parser.LineBuffer = stored;
  velmor::TokenizeExpression(wb.Parser);
  wb.CompileError = false;
  velmor::CompileExpression(wb.Parser, wb, velmor::FormulaMode::kUserEquation,
                            wb.SuppressDataWarnings);
  if (wb.CompileError || wb.Parser.TokenOverflow) return 0;
  const velmor::CompiledExpression& code = wb.Parser.WorkCode;
  Check(velmor::MakesOneValue(code));

  velmor::GradientPlan plan;
  for (int k = 0; k < velmor::kMaxGradient; ++k)
    plan.index[static_cast<std::size_t>(k)] = plan.count++;
  const std::array<double, velmor::kMaxGradient> constants{1, -2, 0.5, 0, 3, 1e60, -1e-60, 7, 1, 2};
  for (const double x : {0.0, -1.5, 2.0, 1e60}) {
    const velmor::ValueAndGradient g = velmor::EvaluateWithGradient(code, constants, plan, x);
    (void)g;
  }
  return 0;
}
