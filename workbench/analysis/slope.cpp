#include "workbench/analysis/slope.h"

#include "workbench/fitting/evaluate_active.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

double Slope(Workbench& wb, double x) {
  double h = 0.001 * x;
  if (h == 0.0) h = 1e-6;
  const int row = wb.EquationPointer[1];
  const double above = EvaluateActive(wb, row, x + h);
  const double below = EvaluateActive(wb, row, x - h);
  // The step is never 0, so the ok flag has nothing to say here.
  bool ok = true;
  return GuardedDivideOk(above - below, 2.0 * h, ok, wb.MathErrorFlag);
}

}  // namespace velmor
