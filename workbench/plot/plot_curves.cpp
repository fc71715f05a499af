/*
 * Decides from the equation's kind and state whether it can be drawn and with how many curves.
 */
#include "workbench/plot/plot_curves.h"

#include <algorithm>

#include "workbench/state/display_curves.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"

namespace velmor {

bool EquationActive(const EquationState& equation) {
  if (equation.NoEquation) return false;
  return equation.EquationKind != kSpline || equation.SplineReady;
}

int EffectiveCurveCount(const EquationState& equation, const FitResults& fits,
                        const DisplayCurves& curves) {
  if (equation.EquationKind != kLinearCombination) return 1;
  // The smallest limit wins: 5 curves chosen with 3 candidates gives at most 3, and kDisplayCurves
  // caps both.
  return std::min({curves.DisplayCurveCount, fits.CandidateCount, kDisplayCurves});
}

}  // namespace velmor
