/*
 * Supplies the axis scaling with step rounding, leading digits and logarithms as functions that
 * keep no state; only PlotLog10 reports a failure, through the caller's flag.
 */
#include "workbench/plot/axis_arithmetic.h"

#include <cmath>

namespace velmor {

namespace {

constexpr double kLogOfNothing = -100.0;
constexpr double kNearInteger = 1e-5;

}  // namespace

double FloorToStep(double x, double step) {
  step = std::fabs(step);
  if (step == 0.0) return 0.0;
  const double ratio = x / step;
  const double frac = ratio - std::trunc(ratio);  // keeps the sign of ratio
  if (x >= 0.0) {
    if (x < step) return 0.0;
    return x - frac * step;
  }
  if (frac == 0.0) return x;
  if (-x < step) return -step;
  // For -7 and step 2 the ratio -3.5 has the fraction -0.5, so half a step comes off and gives -8.
  return x - (1.0 + frac) * step;
}

std::pair<int, int> LeadingDigits(double x) {
  if (x == 0.0) return {0, 0};
  double a = std::fabs(x);
  if (!std::isfinite(a)) return {9, 9};
  if (a < 1.0) {
    while (a < 1.0) a *= 10.0;
  } else {
    while (a > 10.0) a /= 10.0;
  }
  // The factor lifts a value that rounding left just below a whole number: 2.9999999999 counts as
  // 3.
  int d1 = static_cast<int>(std::trunc(a * 1.000000001));
  if (d1 > 9) d1 = 9;
  int d2 = static_cast<int>(std::trunc(10.00000001 * (a - d1)));
  if (d2 > 9) d2 = 9;
  return {d1, d2};
}

double SafeLog10(double x) {
  return x > 0.0 ? std::log10(x) : kLogOfNothing;
}

double PlotLog10(double x, bool& math_error) {
  if (x > 0.0) return std::log10(x);
  math_error = true;
  return kLogOfNothing;
}

bool IsNearInteger(double x) {
  return std::fabs(x - std::round(x)) < kNearInteger;
}

}  // namespace velmor
