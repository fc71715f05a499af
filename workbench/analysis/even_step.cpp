/*
 * Tries the direct formula first and rescales the operands only when finite limits give a
 * non-finite result.
 */
#include "workbench/analysis/even_step.h"

#include <cmath>

namespace velmor {

double EvenStep(double a, double b, int n) {
  const double step = (b - a) / n;
  if (std::isfinite(step) || !std::isfinite(a) || !std::isfinite(b)) return step;
  // For a = -1e308, b = 1e308 and n = 100 the difference overflows, while 1e306 - (-1e306) gives
  // 2e306.
  return b / n - a / n;
}

double Midpoint(double a, double b) {
  const double mid = (a + b) / 2.0;
  if (std::isfinite(mid) || !std::isfinite(a) || !std::isfinite(b)) return mid;
  return a / 2.0 + b / 2.0;
}

}  // namespace velmor
