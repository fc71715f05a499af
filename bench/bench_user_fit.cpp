// The pattern search of the user-defined fit: Y = C0*EXP(C1*X)+C2 over 200
// noisy points from the start 1, 1, 1. The search runs until Esc, so its
// speed is how good the answer is when the user stops it. Measured without a
// screen and with the search screen on the headless console (its cells
// rewritten every tenth sweep, the terminal shown at each look for Esc).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/evaluator.h"
#include "workbench/equation/pattern_search.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/fitting/user_fit_screen.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

struct Bench {
  Bench() : console(backend), wb(console) {
    wb.ui.Initialise();
    wb.SuppressDataWarnings = true;
    velmor::CompileDefaultTransposes(wb);
    velmor::CompileStoredFormula(wb, velmor::FormulaMode::kUserEquation, "C0*EXP(C1*X)+C2");
    // 1.5 exp(0.8 x) + 0.5 on 0..4 with a little deterministic noise.
    std::uint32_t seed = 12345;
    wb.PointCount = velmor::kMaxPoints;
    for (int i = 1; i <= velmor::kMaxPoints; ++i) {
      const double x = 4.0 * (i - 1) / (velmor::kMaxPoints - 1);
      seed = seed * 1103515245u + 12345u;
      const double noise = (static_cast<double>((seed >> 8) % 1000) / 1000.0 - 0.5) * 0.2;
      wb.DataSet[velmor::kColumnX][i] = x;
      wb.DataSet[velmor::kColumnY][i] = 1.5 * std::exp(0.8 * x) + 0.5 + noise;
      wb.DataSet[velmor::kColumnWeight][i] = 1.0;
    }
    wb.NoData = false;
    wb.EquationKind = velmor::kUserDefined;
    wb.NoEquation = false;
    velmor::PrepareWorkData(wb, wb, wb, wb);
    velmor::SortWorkData(wb);
    wb.UserConstant = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    velmor::StartPatternSearch(wb, wb.Pattern);
    velmor::ScoreStartingPoint(wb, wb, wb.Pattern, wb);
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
};

void Report(benchmark::State& state, const Bench& b, std::int64_t sweeps0, std::int64_t sums0) {
  const auto& p = b.wb.Pattern;
  state.counters["sweeps/s"] = benchmark::Counter(static_cast<double>(p.FitIteration - sweeps0),
                                                  benchmark::Counter::kIsRate);
  state.counters["errorsums/s"] =
      benchmark::Counter(static_cast<double>(p.FitErrorSums - sums0), benchmark::Counter::kIsRate);
  state.counters["points/s"] = benchmark::Counter(
      static_cast<double>(p.FitErrorSums - sums0) * b.wb.WorkCount, benchmark::Counter::kIsRate);
  state.counters["error"] = p.FitBestError;
}

// One step of the search (up to its next check) without a screen.
void SearchDisplayOff(benchmark::State& state) {
  Bench b;
  velmor::PatternSearchDisplay none;
  const std::int64_t sweeps0 = b.wb.Pattern.FitIteration, sums0 = b.wb.Pattern.FitErrorSums;
  for (auto _ : state) velmor::RunToNextCheck(b.wb, b.wb, b.wb.Pattern, b.wb, none);
  Report(state, b, sweeps0, sums0);
}
BENCHMARK(SearchDisplayOff);

// The same with the search screen; Esc is never pressed.
void SearchDisplayOn(benchmark::State& state) {
  Bench b;
  velmor::UserFitScreen screen(b.wb);
  screen.Draw();
  const int presents0 = b.backend.Presents();
  const std::int64_t sweeps0 = b.wb.Pattern.FitIteration, sums0 = b.wb.Pattern.FitErrorSums;
  for (auto _ : state) velmor::RunToNextCheck(b.wb, b.wb, b.wb.Pattern, b.wb, screen);
  Report(state, b, sweeps0, sums0);
  state.counters["presents/s"] = benchmark::Counter(
      static_cast<double>(b.backend.Presents() - presents0), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchDisplayOn);

// One error sum over the 200 points, against 200 plain evaluations.
void ErrorSum200(benchmark::State& state) {
  Bench b;
  for (auto _ : state) benchmark::DoNotOptimize(velmor::ErrorSum(b.wb, b.wb, b.wb.Pattern, b.wb));
  state.counters["points/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * b.wb.WorkCount, benchmark::Counter::kIsRate);
}
BENCHMARK(ErrorSum200);

void Evaluate200(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 1; i <= b.wb.WorkCount; ++i)
      sum += velmor::EvaluateUserEquation(b.wb, b.wb, b.wb.WorkX[i]);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["points/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * b.wb.WorkCount, benchmark::Counter::kIsRate);
}
BENCHMARK(Evaluate200);

}  // namespace

BENCHMARK_MAIN();
