/*
 * Draws a parabola's points with two candidate curves, on linear and then on log-log axes, and
 * writes each screen as a PNG without checking it.
 */
#include "platform/graphics/png_writer.h"
#include "workbench/fitting/fitting_fixture.h"
#include "workbench/plot/draw_plot.h"

namespace velmor::testing {
namespace {
class Snap : public FittingTest {};
TEST_F(Snap, Parabola) {
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return x * x; });
  Candidate(1, 1, {{1, 1}, {2, 1}, {3, 1}}, {0, 0, 1});
  // y = -7 + 6x is -1 at x = 1, so part of it has no logarithm.
  Candidate(2, 1, {{1, 1}, {2, 1}}, {-7, 6});
  wb.EquationKind = kLinearCombination;
  wb.NoEquation = false;
  wb.DisplayCurveCount = 2;
  DrawPlot(wb, wb.Graphics);
  platform::WritePngFile(wb.Graphics.Screen(), "/tmp/pd/parabola.png");
  wb.Plot.XaxisLog = wb.Plot.YaxisLog = true;
  wb.Plot.GridPattern = false;
  DrawPlot(wb, wb.Graphics);
  platform::WritePngFile(wb.Graphics.Screen(), "/tmp/pd/loglog.png");
}
}  // namespace
}  // namespace velmor::testing
