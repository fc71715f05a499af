/*
 * Drives the fitting engine directly on a workbench: it fits and ranks the common forms, measures
 * the decades Y spans, or builds a spline. The two fits prepare their own working data and record
 * failure in NoEquation or the return value, but YSpanDecades reads the WorkY extremes as they
 * stand, so those must be prepared before it is called.
 */
#include "workbench/cli/batch_fits.h"

#include <cmath>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/numeric/guarded.h"
#include "workbench/spline/spline_build.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

bool FitFormsWithoutScreen(Workbench& wb) {
  wb.CandidateCount = 0;
  wb.Candidates[1].Nterms = 0;
  wb.EquationKind = kLinearCombination;
  PrepareWorkData(wb);
  for (int k = 1; k <= kCommonForms; ++k) {
    // An error raised by one form must not still be flagged when the next is fitted.
    wb.MathErrorFlag = false;
    LoadCommonForm(wb, k);
    FitTrial(wb, FitCriterion::kTotal);
    if (wb.FitCriteria) FitTrial(wb, FitCriterion::kPercent);
  }
  ResetDisplayPointers(wb);
  wb.MathErrorFlag = false;
  wb.NoEquation = wb.CandidateCount == 0;
  return wb.CandidateCount > 0;
}

double YSpanDecades(Workbench& wb) {
  bool ignored = false;
  double span = std::fabs(GuardedLog10(wb.WorkYAbsMax, ignored) -
                          GuardedLog10(wb.WorkYAbsMinNonzero, ignored));
  // With Y on both sides of zero, the larger of the two logarithms' sizes is used instead of their
  // difference: absolute extremes of 1000 and 0.01 give 3, not 5.
  if (wb.WorkYmax * wb.WorkYmin < 0.0) {
    span = std::fabs(GuardedLog10(wb.WorkYAbsMax, ignored));
    const double low = std::fabs(GuardedLog10(wb.WorkYAbsMinNonzero, ignored));
    if (low > span) span = low;
  }
  return span;
}

bool BuildSplineWithoutScreen(Workbench& wb, char kind, std::string& problem) {
  PrepareSplineData(wb);
  const int least = kind == 'P' ? 2 : 4;
  if (wb.WorkCount < least) {
    problem = "a " + std::string(kind == 'P' ? "point-to-point line" : "cubic spline") +
              " needs at least " + std::to_string(least) + " points of distinct X, there are " +
              std::to_string(wb.WorkCount);
    wb.NoEquation = true;
    return false;
  }
  FitPreparedSpline(wb, kind);
  return wb.SplineReady;
}

}  // namespace velmor::cli
