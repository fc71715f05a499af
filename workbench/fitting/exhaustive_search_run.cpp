/*
 * Fits the plan's combinations one term count at a time and leaves the ranked equations in the
 * fits' candidate table. A term count goes either trial by trial through FitSearchTrial on the
 * calling thread, or through a SearchRun that is polled until it finishes. Both ways carry on one
 * count of examined equations and report to the same watch. A stop ends only the term count being
 * run; the loop then goes on to the next.
 */
#include "workbench/fitting/exhaustive_search_run.h"

#include <chrono>
#include <optional>

#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_table.h"
#include "workbench/fitting/search_trial.h"

namespace velmor {
namespace {

// How often the fast fit tells the watch.
constexpr std::chrono::milliseconds kRefresh{200};

// The n-term part by FitTrial, one trial at a time.
void PerTrialTerms(const DataTable& data, const WorkData& work, const EquationState& equation,
                   FitResults& fits, EvaluationFlags& flags, const SearchPlan& plan, int n,
                   std::int64_t& examined, SearchWatch& watch) {
  SearchCursor cursor;
  cursor.Nterms = n;
  StartCombination(plan, cursor, 1);
  cursor.SearchDone = false;
  for (;;) {
    flags.MathErrorFlag = false;
    // Counted before the fit, so a NewBest from this trial is told after a count that includes it.
    watch.Examined(++examined);
    FitSearchTrial(data, work, equation, fits, flags.MathErrorFlag, plan, cursor,
                   [&] { watch.NewBest(fits.Candidates[1]); });
    NextCombination(plan, cursor);
    watch.Refresh();
    // Tested after the fit: even with a stop pending, each term count fits at least one trial.
    if (cursor.SearchDone || watch.StopRequested()) break;
  }
}

// The n-term part by the fast fit on the worker threads, into `table` and
// the fits' candidate table.
void FastTerms(const SearchColumns& columns, bool percent_error, FitResults& fits,
               SearchTable& table, int threads, int n, std::int64_t& examined, SearchWatch& watch) {
  const SearchPlan& plan = columns.Plan();
  const std::int64_t examined_before = examined;
  SearchRun run(columns, percent_error, FirstIndexOfTerms(plan, n), FirstIndexOfTerms(plan, n + 1),
                threads);
  std::uint64_t version = 0;
  SearchCandidate best;
  bool finished = false;
  while (!finished) {
    // Stop does not leave the loop; the result is taken only once WaitFor reports the end.
    if (watch.StopRequested()) run.Stop();
    finished = run.WaitFor(kRefresh);
    // The run counts its own trials only: 100 from earlier term counts and 40 here are told as
    // 140.
    examined = examined_before + run.Examined();
    watch.Examined(examined);
    // The run knows only its own term count, so its best must also beat the best of the earlier
    // ones before it is shown.
    if (run.BestSince(version, best) &&
        (table.Count == 0 || RanksBefore(best, table.Rows[1], table.PercentError)))
      watch.NewBest(best.Row);
    watch.Refresh();
  }
  const SearchTable parts[] = {table, run.Result()};
  table = MergeSearchTables(parts);
  StoreSearchTable(fits, table);
}

}  // namespace

void RunExhaustiveSearch(const DataTable& data, const WorkData& work, EquationState& equation,
                         FitResults& fits, DisplayCurves& curves, EvaluationFlags& flags,
                         const SearchPlan& plan, const SearchOptions& options, SearchWatch& watch) {
  fits.CandidateCount = 0;
  fits.Candidates[1].Nterms = 0;

  // Built once for all term counts; it stays empty in per-trial mode, which never dereferences it.
  std::optional<SearchColumns> columns;
  if (!options.PerTrial)
    columns.emplace(data, work, fits.Trial, plan, equation.FitCriteria, options.Threads);
  SearchTable table;
  table.PercentError = equation.FitCriteria;
  std::int64_t examined = 0;
  for (int n = plan.MinTerms; n <= plan.MaxTerms; ++n) {
    watch.TermsStarting(n);
    if (options.PerTrial)
      PerTrialTerms(data, work, equation, fits, flags, plan, n, examined, watch);
    else
      FastTerms(*columns, equation.FitCriteria, fits, table, options.Threads, n, examined, watch);
    watch.TermsEnded(n);
  }

  ResetDisplayPointers(curves, fits.CandidateCount);
  flags.MathErrorFlag = false;
  equation.NoEquation = fits.CandidateCount == 0;
}

}  // namespace velmor
