/*
 * Maps axis values linearly onto the frame's pixels, then shifts them by the frame's corner for
 * whole-screen positions.
 */
#include "workbench/plot/plot_coordinates.h"

#include <algorithm>
#include <cmath>

#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

int ToPixel(double v) {
  // The negated test also catches NaN, so the cast below only sees values an int can hold.
  if (!(v > -kPixelLimit)) return -kPixelLimit;
  if (!(v < kPixelLimit)) return kPixelLimit;
  return static_cast<int>(std::round(v));
}

int FrameColumn(const PlotLayout& layout, const PlotScaling& s, bool& math_error, double x) {
  return ToPixel(
      GuardedDivide(layout.PlotWidth * (x - s.AxisXmin), s.AxisXmax - s.AxisXmin, math_error));
}

// Rows grow downwards, so y counts from AxisYmax: height 300, axis 0..10, y = 2.5 gives row 225.
int FrameRow(const PlotLayout& layout, const PlotScaling& s, bool& math_error, double y) {
  return ToPixel(
      GuardedDivide(layout.PlotHeight * (s.AxisYmax - y), s.AxisYmax - s.AxisYmin, math_error));
}

int ScreenColumn(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double x) {
  return layout.PlotLeft + FrameColumn(layout, scaling, math_error, x);
}

int ScreenRow(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double y) {
  return layout.PlotTop + FrameRow(layout, scaling, math_error, y);
}

}  // namespace velmor
