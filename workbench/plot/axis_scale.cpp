#include "workbench/plot/axis_scale.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "workbench/plot/axis_arithmetic.h"
#include "workbench/plot/tick_labels.h"

namespace velmor {

namespace {

// The whole decades around a logarithm: down for the lower end, up for the
// upper one, except that a logarithm within 1e-5 of a whole number is that
// number.
// A whole number of tick intervals, within the 16-bit counter.
int TickCount(double intervals) {
  if (!(intervals < 32767.0)) return 32767;
  return static_cast<int>(std::trunc(intervals));
}

int LowerDecade(double l) {
  if (IsNearInteger(l)) return static_cast<int>(std::round(l));
  return l < 0.0 ? static_cast<int>(std::trunc(l)) - 1 : static_cast<int>(std::trunc(l));
}
int UpperDecade(double u) {
  if (IsNearInteger(u)) return static_cast<int>(std::round(u));
  return u >= 0.0 ? static_cast<int>(std::trunc(u)) + 1 : static_cast<int>(std::trunc(u));
}

}  // namespace

AxisScaleResult AxisScale(double lo, double hi, bool log, bool& math_error) {
  if (lo > hi) std::swap(lo, hi);
  AxisScaleResult axis;
  axis.linear_steps = true;
  // Ends at opposite limits of the double range have a difference beyond
  // it; the largest double stands in so that the step search ends.
  double range = hi - lo;
  if (std::isinf(range)) range = std::numeric_limits<double>::max();
  int d1 = 1;
  int d2 = 0;
  if (range == 0.0) {
    axis.step = 1.0;
    axis.ticks = 2;
    axis.min = log ? 0.1 : -1.0;
    axis.max = 1.0;
  } else {
    std::tie(d1, d2) = LeadingDigits(range);
    double step = 1.0;
    if (d1 == 2 || d1 == 3) step = 0.5;
    if (d1 == 1) step = d2 < 5 ? 0.2 : 0.25;
    while (step < range && step * 10.0 <= std::numeric_limits<double>::max()) step *= 10.0;
    while (step >= range) step /= 10.0;
    axis.step = step;
    axis.ticks = TickCount(range / step);
    axis.min = FloorToStep(lo, step);
    axis.max = axis.min + axis.ticks * step;
    for (int twice = 0; twice < 2; ++twice) {
      if (axis.max < hi) {
        axis.max += step;
        ++axis.ticks;
      }
    }
    if (log && axis.min <= 0.0) {
      const int e1 = LowerDecade(PlotLog10(lo, math_error));
      const int e2 = UpperDecade(PlotLog10(hi, math_error));
      axis.min = std::pow(10.0, e1);
      axis.max = std::pow(10.0, e2);
      axis.linear_steps = false;
      axis.ticks = e2 - e1;
      axis.step = axis.min;
    }
  }
  const LabelFormatResult format = LabelFormat(axis.min, axis.max, axis.step, d1, d2);
  axis.label_width = format.width;
  axis.label_decimals = format.decimals;
  return axis;
}

}  // namespace velmor
