#include "workbench/analysis/simpson_integral.h"

#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/workbench.h"

namespace velmor {

double SimpsonIntegral(Workbench& wb, double lower, double upper, int panels, double& width) {
  const int row = wb.EquationPointer[1];
  const double h = (upper - lower) / panels;
  width = h;
  double sum = 0.0;
  for (int i = 1; i <= panels; ++i) {
    const double a = (i - 1) * h + lower;
    const double b = a + h;
    const double m = (a + b) / 2.0;
    // Evaluated in the order f(b), f(m), f(a).
    const double fb = EvaluateActive(wb, row, b);
    const double fm = EvaluateActive(wb, row, m);
    const double fa = EvaluateActive(wb, row, a);
    sum = fb + 4.0 * fm + (fa + sum);
  }
  return sum * h / 6.0;
}

}  // namespace velmor
