#include "workbench/analysis/search_range.h"

#include "workbench/equation/work_data.h"
#include "workbench/state/workbench.h"

namespace velmor {

void SearchRange(Workbench& wb, double& lower, double& upper) {
  if (!wb.NoData) {
    PrepareWorkData(wb, wb, wb, wb);
    lower = wb.WorkXmin;
    upper = wb.WorkXmax;
  } else {
    lower = wb.Plot.UserXmin;
    upper = wb.Plot.UserXmax;
  }
}

}  // namespace velmor
