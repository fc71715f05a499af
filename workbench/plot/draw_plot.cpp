/*
 * Takes a plot from the data to the picture: PreparePlot fills the scaling and layout inside the
 * workbench, and DrawPreparedPlot puts them on a device. The drawing reads what preparation left
 * in wb, so it must follow a successful PreparePlot. The frame goes before the curves because
 * DrawFrameAndLabels settles the rectangle their viewport is set from.
 */
#include "workbench/plot/draw_plot.h"

#include "platform/graphics/graphics_device.h"
#include "workbench/equation/work_data.h"
#include "workbench/plot/data_points.h"
#include "workbench/plot/draw_curves.h"
#include "workbench/plot/frame_and_labels.h"
#include "workbench/plot/plot_curves.h"
#include "workbench/plot/result_subtitle.h"
#include "workbench/plot/scale_axes.h"
#include "workbench/state/workbench.h"

namespace velmor {

bool PreparePlot(Workbench& wb) {
  wb.Scaling.CurveCount = EffectiveCurveCount(wb, wb, wb);
  wb.MathErrorFlag = false;
  PrepareWorkData(wb, wb, wb, wb);
  // Data alone, or an equation alone, is enough to go on.
  if (wb.NoData && wb.NoEquation && wb.Scaling.CurveCount <= 0) return false;
  DataRange(wb, wb, wb.Plot, wb.SuppressDataWarnings, wb.Scaling);
  ScaleAxes(wb, ActiveEquationOf(wb), wb, wb.Plot, IntegrationShown(wb), wb.Scaling, wb.Layout, wb);
  ResultSubtitle(wb);
  return true;
}

void DrawPreparedPlot(Workbench& wb, platform::GraphicsDevice& device) {
  device.EnterGraphics();
  device.SetColour(platform::GraphicsDevice::kDrawingColour);
  DrawFrameAndLabels(wb, device);
  DrawDataPoints(wb, device);
  DrawCurves(wb, device);
}

bool DrawPlot(Workbench& wb, platform::GraphicsDevice& device) {
  // Cleared ahead of the preparation, since scaling the axes may already raise it.
  wb.Layout.LogError = false;
  if (!PreparePlot(wb)) return false;
  DrawPreparedPlot(wb, device);
  return true;
}

}  // namespace velmor
