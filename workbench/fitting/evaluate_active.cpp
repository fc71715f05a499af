/*
 * Computes y of the active equation by passing x to the spline, the user equation or a candidate
 * row, as EquationKind says. ActiveEquation holds only references, so its workbench must outlive
 * it.
 */
#include "workbench/fitting/evaluate_active.h"

#include <algorithm>

#include "workbench/equation/evaluator.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/spline/spline_eval.h"
#include "workbench/state/workbench.h"

namespace velmor {

ActiveEquation ActiveEquationOf(const Workbench& wb) {
  return {wb, wb, wb, wb, wb};
}

double EvaluateActive(const ActiveEquation& active, EvaluationFlags& flags, int row, double x) {
  // MathErrorFlag is not cleared here; a caller that tests it clears it first.
  flags.OutsideDataRange = false;
  switch (active.equation.EquationKind) {
    case kSpline:
      return EvaluateSpline(active.spline, active.spline_settings, active.work, flags, x);
    case kUserDefined:
      return EvaluateUserEquation(active.equation, flags, x);
    case kLinearCombination:
      break;
  }
  // Row 0 reads row 1. CandidateCount is not consulted.
  const CandidateRow& r = active.fits.Candidates[std::clamp(row, 1, kCandidateRows)];
  return CombinationValue(r.Ytran, r.Nterms, r.Function, r.Xtran, r.Coef, x, flags.MathErrorFlag);
}

}  // namespace velmor
