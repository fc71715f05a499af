/*
 * Draws the active equation's curves and, after an integration, the shaded area of the first one.
 * Each curve is sampled in values, taken to log10 where an axis is logarithmic, and joined by line
 * segments in its own style. DrawIntegrationShading relies on the viewport that DrawCurves has
 * set, so it runs before the viewport is reset.
 */
#include "workbench/plot/draw_curves.h"

#include <array>

#include "platform/graphics/graphics_device.h"
#include "workbench/plot/curve_points.h"
#include "workbench/plot/plot_coordinates.h"
#include "workbench/plot/plot_curves.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

using platform::LineStyle;

// 51 points cut the interval into 50 equal steps. The count must not exceed kCurvePoints, the size
// of the array the shading loop indexes.
constexpr int kShadingPoints = 51;

struct CurveStyle {
  LineStyle style;
  int thickness;
};

// Curve 1 solid, 2 dotted, 3 thick solid, 4 thick dotted, 5 thick centre
// line.
constexpr std::array<CurveStyle, 5> kCurveStyles = {{
    {LineStyle::kSolid, platform::kNormalWidth},
    {LineStyle::kDotted, platform::kNormalWidth},
    {LineStyle::kSolid, platform::kThickWidth},
    {LineStyle::kDotted, platform::kThickWidth},
    {LineStyle::kCentre, platform::kThickWidth},
}};

void DrawCurve(Workbench& wb, platform::GraphicsDevice& g, const CurvePoints& points) {
  for (int j = 1; j < kCurvePoints; ++j) {
    const CurvePoint& a = points[j - 1];
    const CurvePoint& b = points[j];
    // An invalid sample drops both segments that touch it, so the curve shows a gap there instead
    // of a line to a replacement value.
    if (!a.valid || !b.valid) continue;
    g.Line(FrameColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, a.x),
           FrameRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, a.y),
           FrameColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, b.x),
           FrameRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, b.y));
  }
}

}  // namespace

void DrawCurves(Workbench& wb, platform::GraphicsDevice& g) {
  const PlotLayout& l = wb.Layout;
  const PlotScaling& s = wb.Scaling;
  g.SetViewport(l.PlotLeft, l.PlotTop, l.PlotLeft + l.PlotWidth, l.PlotTop + l.PlotHeight, true);
  const int count = EquationActive(wb) ? s.CurveCount : 0;
  // Curves count from 1, as EquationPointer is read; the second bound keeps kCurveStyles[c - 1] in
  // range, so a sixth curve would not be drawn.
  for (int c = 1; c <= count && c <= static_cast<int>(kCurveStyles.size()); ++c) {
    CurvePoints points;
    SampleCurve(ActiveEquationOf(wb), wb, wb.EquationPointer[c], s.DataXmin, s.DataXmax,
                kCurvePoints, points);
    LogTransform(wb.Plot, wb.Layout, points, kCurvePoints);
    const CurveStyle& style = kCurveStyles[c - 1];
    g.SetLineStyle(style.style, 0, style.thickness);
    DrawCurve(wb, g, points);
  }
  // The shading samples EquationPointer[1], so it needs an active equation with at least one
  // curve.
  if (wb.IntegrationDone && count > 0) DrawIntegrationShading(wb, g);
  g.SetLineStyle(LineStyle::kSolid, 0, platform::kNormalWidth);
  g.ResetViewport();
}

void DrawIntegrationShading(Workbench& wb, platform::GraphicsDevice& g) {
  g.SetLineStyle(LineStyle::kSolid, 0, platform::kThickWidth);
  CurvePoints points;
  SampleCurve(ActiveEquationOf(wb), wb, wb.EquationPointer[1], wb.IntegrationLow,
              wb.IntegrationHigh, kShadingPoints, points);
  LogTransform(wb.Plot, wb.Layout, points, kShadingPoints);
  // The zero line: the value 0, on a logarithmic Y axis 0 in log10 units.
  const int zero_row = FrameRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 0.0);
  for (int j = 0; j < kShadingPoints; ++j) {
    const CurvePoint& point = points[j];
    if (!point.valid) continue;
    // One column serves both ends, which makes the line vertical; an invalid sample leaves its
    // column unshaded.
    const int column = FrameColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, point.x);
    g.Line(column, zero_row, column, FrameRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, point.y));
  }
}

}  // namespace velmor
