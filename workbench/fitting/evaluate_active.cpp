#include "workbench/fitting/evaluate_active.h"

#include <algorithm>

#include "workbench/equation/evaluator.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/spline/spline_eval.h"
#include "workbench/state/workbench.h"

namespace velmor {

double EvaluateActive(Workbench& wb, int row, double x) {
  wb.OutsideDataRange = false;
  switch (wb.EquationKind) {
    case kSpline:
      return EvaluateSpline(wb, wb, wb, wb, x);
    case kUserDefined:
      return EvaluateUserEquation(wb, wb, x);
    case kLinearCombination:
      break;
  }
  const CandidateRow& r = wb.Candidates[std::clamp(row, 1, kCandidateRows)];
  return CombinationValue(r.Ytran, r.Nterms, r.Function, r.Xtran, r.Coef, x, wb.MathErrorFlag);
}

}  // namespace velmor
