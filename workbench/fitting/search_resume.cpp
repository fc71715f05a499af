#include "workbench/fitting/search_resume.h"

#include <algorithm>
#include <array>

#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/state/workbench.h"

namespace velmor {

SliceRange RangeOfSlice(const Workbench& wb, int part, int parts) {
  const std::int64_t total = PlanSearch(wb).EquationsToExamine;
  return {SliceStart(total, part, parts), SliceStart(total, part + 1, parts)};
}

SearchTable ResumeSearchSlice(const Workbench& wb, int part, int parts, int threads,
                              const SearchPoint& from, std::chrono::duration<double> every,
                              const std::function<void(const SearchPoint&)>& saved,
                              RankCriterion rank) {
  const SearchPlan plan = PlanSearch(wb);
  const int workers = threads < 1 ? DefaultSearchThreads() : threads;
  const SearchColumns columns(wb, plan, wb.FitCriteria, workers);
  const std::int64_t total = plan.EquationsToExamine;
  const std::int64_t end = SliceStart(total, part + 1, parts);
  SearchPoint point = from;
  point.next = std::clamp(point.next, SliceStart(total, part, parts), end);
  point.table.PercentError = wb.FitCriteria;
  point.table.Rank = rank;
  const RankRule rule = RuleOf(wb, wb, rank);
  // The first stretch is short, to learn the rate; the next ones take
  // about `every` each. The point a stretch reached is saved while the
  // next one runs, so the workers never wait for the save.
  std::int64_t stretch = SearchRun::kBlock * workers * 8;
  using Clock = std::chrono::steady_clock;
  bool unsaved = from.next >= end;
  while (point.next < end) {
    const std::int64_t stop = point.next + std::min(stretch, end - point.next);
    const Clock::time_point started = Clock::now();
    SearchRun run(columns, wb.FitCriteria, point.next, stop, workers, SearchRun::kBlock, rule);
    if (point.table.Count == kCandidateRows && !rule.ByKey()) {
      const CandidateRow& last = point.table.Rows[kCandidateRows].Row;
      run.KnownBound(wb.FitCriteria ? last.PctCorr : last.StdDev);
    }
    if (unsaved) saved(point);
    const std::array<SearchTable, 2> both = {point.table, run.Result()};
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    point.table = MergeSearchTables(both);
    const double rate = static_cast<double>(stop - point.next) / std::max(seconds, 1e-6);
    point.next = stop;
    stretch = std::clamp<std::int64_t>(static_cast<std::int64_t>(rate * every.count()),
                                       SearchRun::kBlock, std::int64_t{1} << 40);
    unsaved = true;
  }
  if (unsaved) saved(point);
  return point.table;
}

}  // namespace velmor
