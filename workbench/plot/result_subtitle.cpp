/*
 * Stores a freshly built result subtitle in the plot settings, checking for missing data and
 * equation before looking at SubTitleGiven.
 */
#include "workbench/plot/result_subtitle.h"

#include "workbench/numeric/task_notices.h"
#include "workbench/plot/subtitle_text.h"
#include "workbench/state/workbench.h"

namespace velmor {

void ResultSubtitle(Workbench& wb) {
  if (wb.NoData && wb.NoEquation) NoDataOrEquationNotice(wb);
  if (wb.Plot.SubTitleGiven) return;
  wb.Plot.SubTitle = ResultSubtitleText(wb);
}

}  // namespace velmor
