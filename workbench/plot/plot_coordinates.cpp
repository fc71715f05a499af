/*
 * Scales axis values linearly into the laid-out frame, then adds the frame's corner for
 * whole-screen positions.
 */
#include "workbench/plot/plot_coordinates.h"

#include <algorithm>
#include <cmath>

#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

int ToPixel(double v) {
  // The negated comparison also catches NaN, which must not reach the integer cast.
  if (!(v > -kPixelLimit)) return -kPixelLimit;
  if (!(v < kPixelLimit)) return kPixelLimit;
  return static_cast<int>(std::round(v));
}

int FrameColumn(Workbench& wb, double x) {
  const PlotScaling& s = wb.Scaling;
  return ToPixel(GuardedDivide(wb.Layout.PlotWidth * (x - s.AxisXmin), s.AxisXmax - s.AxisXmin,
                               wb.MathErrorFlag));
}

int FrameRow(Workbench& wb, double y) {
  // Rows grow downward, so AxisYmax is row 0: with axis 0..10 and PlotHeight 200, y = 7.5 gives
  // 200 * 2.5 / 10 = 50.
  const PlotScaling& s = wb.Scaling;
  return ToPixel(GuardedDivide(wb.Layout.PlotHeight * (s.AxisYmax - y), s.AxisYmax - s.AxisYmin,
                               wb.MathErrorFlag));
}

int ScreenColumn(Workbench& wb, double x) {
  return wb.Layout.PlotLeft + FrameColumn(wb, x);
}

int ScreenRow(Workbench& wb, double y) {
  return wb.Layout.PlotTop + FrameRow(wb, y);
}

}  // namespace velmor
