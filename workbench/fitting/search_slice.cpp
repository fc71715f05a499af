#include "workbench/fitting/search_slice.h"

#include <algorithm>

#include "workbench/fitting/fit_statistics.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_run.h"
#include "workbench/state/workbench.h"

namespace velmor {

std::int64_t SliceStart(std::int64_t total, int part, int parts) {
  if (parts < 1) return part <= 1 ? 0 : total;
  const auto k = static_cast<__int128>(std::clamp(part, 1, parts + 1) - 1);
  return static_cast<std::int64_t>(static_cast<__int128>(total) * k / parts);
}

SearchPlan PlanSearch(const Workbench& wb) {
  SearchPlan plan;
  ScreenSearchData(wb, plan);
  CountEquations(plan);
  return plan;
}

SearchTable SearchSlice(const Workbench& wb, int part, int parts, int threads, RankCriterion rank) {
  const SearchPlan plan = PlanSearch(wb);
  const int workers = threads < 1 ? DefaultSearchThreads() : threads;
  const SearchColumns columns(wb, plan, wb.FitCriteria, workers);
  const std::int64_t total = plan.EquationsToExamine;
  const RankRule rule = RuleOf(wb, wb, rank);
  SearchRun run(columns, wb.FitCriteria, SliceStart(total, part, parts),
                SliceStart(total, part + 1, parts), workers, SearchRun::kBlock, rule);
  return run.Result();
}

}  // namespace velmor
