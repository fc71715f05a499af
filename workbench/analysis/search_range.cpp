/*
 * Picks the starting X range: with data, the working data must be prepared first because the
 * limits are read from them; without data, work and flags stay untouched.
 */
#include "workbench/analysis/search_range.h"

#include "workbench/equation/work_data.h"
#include "workbench/state/workbench.h"

namespace velmor {

void SearchRange(const DataTable& table, const EquationState& equation, const PlotSettings& plot,
                 WorkData& work, EvaluationFlags& flags, double& lower, double& upper) {
  if (!table.NoData) {
    PrepareWorkData(table, equation, work, flags);
    lower = work.WorkXmin;
    upper = work.WorkXmax;
  } else {
    lower = plot.UserXmin;
    upper = plot.UserXmax;
  }
}

}  // namespace velmor
