/*
 * Decides from the equation's kind and state whether there is a curve to draw and how many.
 */
#include "workbench/plot/plot_curves.h"

#include <algorithm>

#include "workbench/state/workbench.h"

namespace velmor {

bool EquationActive(const Workbench& wb) {
  if (wb.NoEquation) return false;
  return wb.EquationKind != kSpline || wb.SplineReady;
}

int EffectiveCurveCount(const Workbench& wb) {
  if (wb.EquationKind != kLinearCombination) return 1;
  // With 5 wanted and 3 candidates this gives 3.
  return std::min({wb.DisplayCurveCount, wb.CandidateCount, kDisplayCurves});
}

}  // namespace velmor
