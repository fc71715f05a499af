/*
 * Turns a part number into a range of enumeration indices and fits that range as one SearchRun,
 * returning when its merged table is ready.
 */
#include "workbench/fitting/search_slice.h"

#include <algorithm>

#include "workbench/fitting/fit_statistics.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_run.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/work_data.h"

namespace velmor {

std::int64_t SliceStart(std::int64_t total, int part, int parts) {
  // Without a valid number of parts, part 1 is the whole range: it starts at 0 and part 2 at
  // total.
  if (parts < 1) return part <= 1 ? 0 : total;
  // The product of total and k may need more than 64 bits. For 10 trials in 3 parts the starts are
  // 0, 3, 6 and 10, so each part ends where the next begins.
  const auto k = static_cast<__int128>(std::clamp(part, 1, parts + 1) - 1);
  return static_cast<std::int64_t>(static_cast<__int128>(total) * k / parts);
}

SearchPlan PlanSearch(const WorkData& work, const SearchDefinition& definition) {
  SearchPlan plan;
  ScreenSearchData(work, definition, plan);
  CountEquations(plan);
  return plan;
}

SearchTable SearchSlice(const DataTable& data, const WorkData& work, const EquationState& equation,
                        const TrialEquation& trial, const SearchDefinition& definition, int part,
                        int parts, int threads, RankCriterion rank) {
  const SearchPlan plan = PlanSearch(work, definition);
  const int workers = threads < 1 ? DefaultSearchThreads() : threads;
  // Declared before the run, and so destroyed after it, because the run keeps a reference.
  const SearchColumns columns(data, work, trial, plan, equation.FitCriteria, workers);
  const std::int64_t total = plan.EquationsToExamine;
  const RankRule rule = RuleOf(work, equation, rank);
  SearchRun run(columns, equation.FitCriteria, SliceStart(total, part, parts),
                SliceStart(total, part + 1, parts), workers, SearchRun::kBlock, rule);
  return run.Result();
}

}  // namespace velmor
