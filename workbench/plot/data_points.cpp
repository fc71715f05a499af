/*
 * Draws the working data as circles with centre pixels, leaving out points beyond the axis ranges
 * or without a logarithm. Coordinates are taken to axis units before the range test, because the
 * axis ends are log10 on a logarithmic axis.
 */
#include "workbench/plot/data_points.h"

#include <algorithm>

#include "platform/graphics/graphics_device.h"
#include "workbench/plot/axis_arithmetic.h"
#include "workbench/plot/plot_coordinates.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

constexpr int kSmallestAutomaticRadius = 5;
constexpr int kUnweightedShrink = 2;

}  // namespace

int PointRadius(const Workbench& wb, int max_y) {
  if (wb.Plot.UserPointSize) return wb.Plot.PointSize;
  // Integer division: a max_y of 479 gives 9 + 1 = 10, while 199 gives 3 + 1 = 4 and so the
  // minimum of 5.
  return std::max(kSmallestAutomaticRadius, max_y / 50 + 1);
}

void DrawDataPoints(Workbench& wb, platform::GraphicsDevice& g) {
  if (wb.NoData) return;
  const PlotScaling& s = wb.Scaling;
  const int radius = PointRadius(wb, g.MaxY());
  const int small_radius = std::max(1, radius - kUnweightedShrink);
  const bool error_before = wb.MathErrorFlag;
  bool skipped_for_error = false;
  for (int i = 1; i <= wb.WorkCount; ++i) {
    bool failed = false;
    double x = wb.WorkX[i];
    double y = wb.WorkY[i];
    if (wb.Plot.XaxisLog) x = PlotLog10(x, failed);
    if (wb.Plot.YaxisLog) y = PlotLog10(y, failed);
    if (failed) {
      skipped_for_error = true;
      continue;
    }
    if (x < s.AxisXmin || x > s.AxisXmax || y < s.AxisYmin || y > s.AxisYmax) continue;
    const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x);
    const int row = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, y);
    g.Circle(column, row, wb.WorkW[i] == 0.0 ? small_radius : radius);
    g.PutPixel(column, row);
  }
  // Rebuilt from the entry state and the skipped points, so anything the coordinate conversions
  // did to the flag in the loop is dropped.
  wb.MathErrorFlag = error_before || skipped_for_error;
}

}  // namespace velmor
