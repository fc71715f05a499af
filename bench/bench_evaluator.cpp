// Evaluating compiled formulas, the inner step of every fit and plot.

#include <benchmark/benchmark.h>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/evaluator.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

struct Bench {
  Bench() : console(backend), wb(console) {
    // Set in the constructor, ahead of the compiles and the timed loops.
    wb.SuppressDataWarnings = true;
    // C0 to C3 come from the first four entries. At x = 0.5 the exponential case gives
    // 2*exp(-0.15)+1.5, about 3.22, and ASIN(C2/10) becomes asin(0.15), inside its domain.
    wb.UserConstant = {2.0, -0.3, 1.5, 1, 1, 1, 1, 1, 1, 1};
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
};

void EvaluateFormula(benchmark::State& state, const char* formula) {
  Bench b;
  // Compiling happens once, outside the timing; a formula that fails ends the run with an error
  // instead of timing an evaluation of nothing.
  if (!velmor::CompileStoredFormula(b.wb, velmor::FormulaMode::kUserEquation, formula)) {
    state.SkipWithError("formula does not compile");
    return;
  }
  double x = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::EvaluateUserEquation(b.wb, b.wb, x));
    // A new argument for every evaluation. x starts at 0.5 and only grows, so C1/X and X^-1.5
    // never meet zero.
    x += 1e-6;
  }
}
BENCHMARK_CAPTURE(EvaluateFormula, exponential, "C0*EXP(C1*X)+C2");
BENCHMARK_CAPTURE(EvaluateFormula, rational, "(C0+C1*X+C2*X^2)/(1+C3*X^-1.5)");
BENCHMARK_CAPTURE(EvaluateFormula, trigonometric, "C0*X + 2.1E2*SIN(C1/X) + ASIN(C2/10)");

// A full rebuild of the working data set of 200 points through two
// transposes.
void PrepareWorkData200(benchmark::State& state) {
  Bench b;
  velmor::CompileStoredFormula(b.wb, velmor::FormulaMode::kXTranspose, "LN(X)");
  velmor::CompileStoredFormula(b.wb, velmor::FormulaMode::kYTranspose, "Y/X");
  b.wb.PointCount = velmor::kMaxPoints;
  // Points are numbered from 1. With x = i, LN(X) and Y/X are defined everywhere; Y/X is 3 + 1/i,
  // from 4 at the first point down to 3.005 at the 200th.
  for (int i = 1; i <= velmor::kMaxPoints; ++i) {
    b.wb.DataSet[velmor::kColumnX][i] = i;
    b.wb.DataSet[velmor::kColumnY][i] = 3.0 * i + 1.0;
    b.wb.DataSet[velmor::kColumnWeight][i] = 1.0;
  }
  for (auto _ : state) {
    velmor::PrepareWorkData(b.wb, b.wb, b.wb, b.wb);
    benchmark::DoNotOptimize(b.wb.WorkX[velmor::kMaxPoints]);
  }
}
BENCHMARK(PrepareWorkData200);

}  // namespace

BENCHMARK_MAIN();
