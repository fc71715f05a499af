/*
 * Runs one part of a search as a loop of SearchRun stretches over a single SearchColumns, folding
 * each stretch's table into the running SearchPoint with MergeSearchTables. The columns are built
 * once, so only the index range and the starting bound differ between stretches. The callback is
 * called on the calling thread, and the table it sees always covers exactly the trials before its
 * next.
 */
#include "workbench/fitting/search_resume.h"

#include <algorithm>
#include <array>

#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/work_data.h"

namespace velmor {

SliceRange RangeOfSlice(const WorkData& work, const SearchDefinition& definition, int part,
                        int parts) {
  const std::int64_t total = PlanSearch(work, definition).EquationsToExamine;
  return {SliceStart(total, part, parts), SliceStart(total, part + 1, parts)};
}

SearchTable ResumeSearchSlice(const DataTable& data, const WorkData& work,
                              const EquationState& equation, const TrialEquation& trial,
                              const SearchDefinition& definition, int part, int parts, int threads,
                              const SearchPoint& from, std::chrono::duration<double> every,
                              const std::function<void(const SearchPoint&)>& saved,
                              RankCriterion rank) {
  const SearchPlan plan = PlanSearch(work, definition);
  const int workers = threads < 1 ? DefaultSearchThreads() : threads;
  const SearchColumns columns(data, work, trial, plan, equation.FitCriteria, workers);
  const std::int64_t total = plan.EquationsToExamine;
  const std::int64_t end = SliceStart(total, part + 1, parts);
  SearchPoint point = from;
  // A next outside the part is pulled to the nearer edge; at the end edge the loop does not run
  // and the rows given come back as they are.
  point.next = std::clamp(point.next, SliceStart(total, part, parts), end);
  // The criteria come from the arguments, not from the saved point: the merge below ranks by those
  // of its first table, which is this one.
  point.table.PercentError = equation.FitCriteria;
  point.table.Rank = rank;
  const RankRule rule = RuleOf(work, equation, rank);
  // The first stretch is short, to learn the rate; the next ones take
  // about `every` each. The point a stretch reached is saved while the
  // next one runs, so the workers never wait for the save.
  std::int64_t stretch = SearchRun::kBlock * workers * 8;
  using Clock = std::chrono::steady_clock;
  // A part already at its end still gets one call of saved, although the loop never runs.
  bool unsaved = from.next >= end;
  while (point.next < end) {
    // Taking the minimum before adding keeps the sum within end, even for the largest stretch.
    const std::int64_t stop = point.next + std::min(stretch, end - point.next);
    const Clock::time_point started = Clock::now();
    SearchRun run(columns, equation.FitCriteria, point.next, stop, workers, SearchRun::kBlock,
                  rule);
    if (point.table.Count == kCandidateRows && !rule.ByKey()) {
      const CandidateRow& last = point.table.Rows[kCandidateRows].Row;
      run.KnownBound(equation.FitCriteria ? last.PctCorr : last.StdDev);
    }
    if (unsaved) saved(point);
    const std::array<SearchTable, 2> both = {point.table, run.Result()};
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    point.table = MergeSearchTables(both);
    const double rate = static_cast<double>(stop - point.next) / std::max(seconds, 1e-6);
    point.next = stop;
    // For example, 2,000,000 trials in 4 seconds with every at 10 seconds give a next stretch of
    // 5,000,000. The lower limit keeps the loop moving when the rate or every is tiny.
    stretch = std::clamp<std::int64_t>(static_cast<std::int64_t>(rate * every.count()),
                                       SearchRun::kBlock, std::int64_t{1} << 40);
    unsaved = true;
  }
  if (unsaved) saved(point);
  return point.table;
}

}  // namespace velmor
