#include "workbench/analysis/simpson_integral.h"

#include <cmath>

#include "workbench/analysis/even_step.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor {

double SimpsonIntegral(const ActiveEquation& active, EvaluationFlags& flags, int row, double lower,
                       double upper, int panels, double& width) {
  const double h = EvenStep(lower, upper, panels);
  width = h;
  double sum = 0.0;
  for (int i = 1; i <= panels; ++i) {
    const double a = (i - 1) * h + lower;
    const double b = a + h;
    const double m = (a + b) / 2.0;
    // Evaluated in the order f(b), f(m), f(a).
    const double fb = EvaluateActive(active, flags, row, b);
    const double fm = EvaluateActive(active, flags, row, m);
    const double fa = EvaluateActive(active, flags, row, a);
    sum = fb + 4.0 * fm + (fa + sum);
  }
  const double area = sum * h / 6.0;
  if (std::isfinite(area)) return area;
  // An area beyond the range of doubles gets the replacement value of the
  // guarded arithmetic, signed by the sum (by the direction when the sum is
  // no number), and raises the math error the main loop reports.
  flags.MathErrorFlag = true;
  const double sign = std::isnan(area) ? (h < 0.0 ? -1.0 : 1.0) : (area < 0.0 ? -1.0 : 1.0);
  return sign * 1e100;
}

}  // namespace velmor
