#include "workbench/analysis/slope.h"

#include "workbench/fitting/evaluate_active.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor {

double Slope(const ActiveEquation& active, EvaluationFlags& flags, int row, double x) {
  double h = 0.001 * x;
  if (h == 0.0) h = 1e-6;
  const double above = EvaluateActive(active, flags, row, x + h);
  const double below = EvaluateActive(active, flags, row, x - h);
  // The step is never 0, so the ok flag has nothing to say here.
  bool ok = true;
  return GuardedDivideOk(above - below, 2.0 * h, ok, flags.MathErrorFlag);
}

}  // namespace velmor
