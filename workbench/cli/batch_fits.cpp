/*
 * Sets up the workbench's state and calls the fitting and spline engines directly, handing results
 * back as return values and problem text. FitFormsWithoutScreen builds the working data itself,
 * while YSpanDecades only reads the Y extremes already stored in the workbench.
 */
#include "workbench/cli/batch_fits.h"

#include <algorithm>
#include <cmath>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/numeric/guarded.h"
#include "workbench/spline/spline_from_data.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

bool FitFormsWithoutScreen(Workbench& wb, std::optional<TermColumns>& columns) {
  wb.EquationKind = kLinearCombination;
  PrepareWorkData(wb, wb, wb, wb);
  // The count is held between 0 and the arrays' capacity, and emplace replaces columns left from
  // an earlier fit.
  columns.emplace(wb.WorkX.data(), wb.WorkY.data(), std::clamp(wb.WorkCount, 0, WorkCapacity(wb)));
  return FitEveryCommonForm(wb, wb, wb, wb, wb, wb.MathErrorFlag, nullptr, &*columns);
}

double YSpanDecades(Workbench& wb) {
  bool ignored = false;
  double span = std::fabs(GuardedLog10(wb.WorkYAbsMax, ignored) -
                          GuardedLog10(wb.WorkYAbsMinNonzero, ignored));
  // With Y of both signs the larger distance from 1 counts instead: absolute extremes of 1000 and
  // 0.1 have logs 3 and -1, giving 3 decades, where data of one sign would give 4.
  if (wb.WorkYmax * wb.WorkYmin < 0.0) {
    span = std::fabs(GuardedLog10(wb.WorkYAbsMax, ignored));
    const double low = std::fabs(GuardedLog10(wb.WorkYAbsMinNonzero, ignored));
    if (low > span) span = low;
  }
  return span;
}

bool BuildSplineWithoutScreen(Workbench& wb, SplineKind kind, std::string& problem) {
  const SplineBuild build = BuildSplineFromData(wb, wb, wb, wb, wb, wb, kind);
  if (build.ready) return true;
  problem =
      "a " +
      std::string(kind == SplineKind::kPointToPoint ? "point-to-point line" : "cubic spline") +
      " needs at least " + std::to_string(build.least) + " points of distinct X, there are " +
      std::to_string(build.points);
  return false;
}

}  // namespace velmor::cli
