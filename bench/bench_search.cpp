// The exhaustive equation search over 200 points: trials per second by the
// per-trial FitTrial, by the fast column fit on one thread and on every
// core. Each fast run includes the building of its columns.

#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/fitting/search_trial.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace {

using velmor::SearchPlan;

// kDefault leaves the active functions as the workbench set them up; kWide turns on all but entry
// 0.
enum Definition { kDefault, kWide };

struct Bench {
  explicit Bench(Definition definition, bool percent) : console(backend), wb(console) {
    velmor::CompileDefaultTransposes(wb);
    wb.PointCount = velmor::kMaxPoints;
    for (int i = 1; i <= velmor::kMaxPoints; ++i) {
      const double x = 0.05 * i;
      wb.DataSet[velmor::kColumnX][i] = x;
      wb.DataSet[velmor::kColumnY][i] = 2.0 + 3.0 / x + 0.1 * std::sin(3.0 * x);
      wb.DataSet[velmor::kColumnWeight][i] = 1.0;
    }
    wb.NoData = false;
    wb.FitCriteria = percent;
    if (definition == kWide) {
      // Every function (the placeholder too) on x, 1/x, ln(x); y, 1/y, ln(y).
      wb.Search.FunctionActive.fill(true);
      wb.Search.FunctionActive[0] = false;
    }
    velmor::PrepareWorkData(wb, wb, wb, wb);
    plan = velmor::PlanSearch(wb, wb.Search);
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  velmor::Session wb;
  SearchPlan plan;
};

void PerTrial(benchmark::State& state, Definition definition, bool percent) {
  Bench b(definition, percent);
  for (auto _ : state) {
    b.wb.CandidateCount = 0;
    for (int n = b.plan.MinTerms; n <= b.plan.MaxTerms; ++n) {
      velmor::SearchCursor cursor;
      cursor.Nterms = n;
      velmor::StartCombination(b.plan, cursor, 1);
      while (!cursor.SearchDone) {
        velmor::FitSearchTrial(b.wb, b.wb, b.wb, b.wb, b.wb.MathErrorFlag, b.plan, cursor, nullptr);
        velmor::NextCombination(b.plan, cursor);
      }
    }
    benchmark::DoNotOptimize(b.wb.Candidates[1].StdDev);
  }
  state.counters["trials/s"] =
      benchmark::Counter(static_cast<double>(b.plan.EquationsToExamine) * state.iterations(),
                         benchmark::Counter::kIsRate);
}

void Fast(benchmark::State& state, Definition definition, bool percent) {
  Bench b(definition, percent);
  const int threads =
      state.range(0) == 0 ? velmor::DefaultSearchThreads() : static_cast<int>(state.range(0));
  for (auto _ : state) {
    const velmor::SearchTable table =
        velmor::SearchSlice(b.wb, b.wb, b.wb, b.wb.Trial, b.wb.Search, 1, 1, threads);
    benchmark::DoNotOptimize(table.Rows[1].Row.StdDev);
  }
  state.counters["trials/s"] =
      benchmark::Counter(static_cast<double>(b.plan.EquationsToExamine) * state.iterations(),
                         benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}

// The trials alone, on columns built beforehand: the rate of a long search.
void Trials(benchmark::State& state, Definition definition, bool percent, int max_terms) {
  Bench b(definition, percent);
  b.wb.Search.MaxTerms = max_terms;
  b.plan = velmor::PlanSearch(b.wb, b.wb.Search);
  const velmor::SearchColumns columns(b.wb, b.wb, b.wb.Trial, b.plan, percent);
  const int threads =
      state.range(0) == 0 ? velmor::DefaultSearchThreads() : static_cast<int>(state.range(0));
  for (auto _ : state) {
    velmor::SearchRun run(columns, percent, 0, b.plan.EquationsToExamine, threads);
    const velmor::SearchTable table = run.Result();
    benchmark::DoNotOptimize(table.Rows[1].Row.StdDev);
  }
  state.counters["trials/s"] =
      benchmark::Counter(static_cast<double>(b.plan.EquationsToExamine) * state.iterations(),
                         benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}

// Trials of exactly range(0) terms (the wide definition, total error, one
// thread, columns built beforehand), the first 300,000 of them or all when
// there are fewer: how the cost of a trial grows with its terms. The
// NumPy reference (bench/numpy_search.py) measures the same trials, its
// columns, cross-products and right-hand sides too formed before the clock
// starts.
void TermsAlone(benchmark::State& state) {
  Bench b(kWide, false);
  const int terms = static_cast<int>(state.range(0));
  b.wb.Search.MinTerms = terms;
  b.wb.Search.MaxTerms = terms;
  b.plan = velmor::PlanSearch(b.wb, b.wb.Search);
  const velmor::SearchColumns columns(b.wb, b.wb, b.wb.Trial, b.plan, false);
  const std::int64_t trials = std::min<std::int64_t>(b.plan.EquationsToExamine, 300000);
  for (auto _ : state) {
    velmor::SearchRun run(columns, false, 0, trials, 1);
    const velmor::SearchTable table = run.Result();
    benchmark::DoNotOptimize(table.Rows[1].Row.StdDev);
  }
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(TermsAlone)
    ->ArgName("terms")
    ->DenseRange(1, 9)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// PerTrial never reads state.range, so these cases take no argument; they run on one thread and
// keep the default CPU time.
BENCHMARK_CAPTURE(PerTrial, default_total, kDefault, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerTrial, wide_total, kWide, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerTrial, wide_percent, kWide, true)->Unit(benchmark::kMillisecond);
// Argument: threads, 0 for every core.
BENCHMARK_CAPTURE(Fast, default_total, kDefault, false)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Real time matters with several threads: the default CPU time is that of the main thread and
// would miss the work of the others, making the rate look too high.
BENCHMARK_CAPTURE(Fast, wide_total, kWide, false)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fast, wide_percent, kWide, true)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The last value is max_terms, which replaces the limit the workbench was set up with.
BENCHMARK_CAPTURE(Trials, wide_total_3, kWide, false, 3)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, wide_percent_3, kWide, true, 3)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The steps from 1 to 8 threads show how the rate grows with the number of workers on the same
// search.
BENCHMARK_CAPTURE(Trials, wide_total_4, kWide, false, 4)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// A search of about a second on one core, where starting the workers no
// longer counts.
BENCHMARK_CAPTURE(Trials, wide_total_5, kWide, false, 5)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
