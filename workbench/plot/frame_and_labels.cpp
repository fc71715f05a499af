/*
 * Lays out the plot on the screen and draws its titles, axis labels, tick labels, frame and grid.
 * Text is measured first: the sizes stored in wb.Layout fix the margins, and the margins fix the
 * plot rectangle. Tick labels therefore come after the margin arithmetic, and the grid after the
 * frame size is set as well. Ticks are placed in axis units, log10 on a logarithmic axis, while
 * their labels show plain values.
 */
#include "workbench/plot/frame_and_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/graphics_device.h"
#include "workbench/numeric/guarded.h"
#include "workbench/plot/axis_ticks.h"
#include "workbench/plot/measure_tick_labels.h"
#include "workbench/plot/plot_coordinates.h"
#include "workbench/plot/plot_curves.h"
#include "workbench/plot/tick_labels.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

using platform::HorizontalJustify;
using platform::TextDirection;
using platform::VerticalJustify;

// Decade axes label their intermediate decades only up to these counts.
constexpr int kYDecadeLabels = 10;
// Reaching the count already leaves them out: an X axis of 7 decades shows its 6 inner labels, one
// of 8 only its two ends.
constexpr int kXDecadeLabels = 8;
// A decade axis' labels wider than this are set in short scientific form.
constexpr int kWidestDecadeLabel = 10;
constexpr int kShortDecadeLabel = 9;

// A whole pixel offset from a fraction of a span (truncated, as the labels
// are placed), kept within the pixel range of the plot.
int TruncatedOffset(double span, double fraction_of, double range, bool& math_error) {
  // fraction_of is the distance from the axis start in the units of range: a span of 400 pixels,
  // distance 1 and range 3 give 133.3, cut to 133.
  const double v = GuardedDivide(span * fraction_of, range, math_error);
  // The clamp has to precede the cast, because converting a double outside int's range is
  // undefined.
  return static_cast<int>(std::trunc(std::clamp(v, -1.0 * kPixelLimit, 1.0 * kPixelLimit)));
}

// Decade axes with too wide labels get the short scientific form.
void ShortenDecadeLabels(bool log, bool linear_steps, int& width, int& decimals) {
  if (log && !linear_steps && width > kWidestDecadeLabel) {
    // The references lead into wb.Scaling, so the measuring and the later drawing of the labels
    // use the same form.
    width = kShortDecadeLabel;
    decimals = -1;
  }
}

// Needs PlotLeft, PlotTop and PlotBottomMargin settled. The two end labels are drawn whatever the
// axis type; the inner ones may be left out.
void DrawYTickLabels(Workbench& wb, platform::GraphicsDevice& g) {
  const PlotLayout& l = wb.Layout;
  const PlotScaling& s = wb.Scaling;
  const AxisView axis = YAxisView(wb.Scaling, wb.Plot);
  const int h = g.MaxY();
  // Taken from the margin because PlotHeight is set only after the tick labels are drawn; it is
  // the frame's lower row unless PlotHeight is held at its minimum of 1.
  const int bottom = h - l.PlotBottomMargin;
  const int column = l.PlotLeft - l.TextGap - l.YTickGap;
  g.SetTextStyle(TextDirection::kHorizontal, l.TickMagnification);
  g.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kCentre);
  g.OutTextXY(column, bottom,
              TickLabelText(EndValue(axis, s.AxisYmin), s.YlabelWidth, s.YlabelDecimals));
  g.OutTextXY(column, l.PlotTop,
              TickLabelText(EndValue(axis, s.AxisYmax), s.YlabelWidth, s.YlabelDecimals));
  if (axis.log && !axis.linear_steps && axis.ticks >= kYDecadeLabels) return;
  for (const Tick& tick : IntermediateTicks(axis)) {
    // Rows grow downward, so the offset is subtracted from the bottom: with bottom 400 and top 50,
    // a tick halfway stands at 400 - 175 = 225.
    const int row = bottom - TruncatedOffset(bottom - l.PlotTop, tick.position - s.AxisYmin,
                                             s.AxisYmax - s.AxisYmin, wb.MathErrorFlag);
    g.OutTextXY(column, row, TickLabelText(tick.value, s.YlabelWidth, s.YlabelDecimals));
  }
}

// The counterpart of DrawYTickLabels: columns grow to the right, so offsets are added to PlotLeft,
// and each label is centred on its tick.
void DrawXTickLabels(Workbench& wb, platform::GraphicsDevice& g) {
  const PlotLayout& l = wb.Layout;
  const PlotScaling& s = wb.Scaling;
  const AxisView axis = XAxisView(wb.Scaling, wb.Plot);
  const int w = g.MaxX();
  const int row = g.MaxY() - l.PlotBottomMargin + l.TextGap + l.XTickGap;
  const int right = w - l.PlotRightMargin;
  g.SetTextStyle(TextDirection::kHorizontal, l.TickMagnification);
  g.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  g.OutTextXY(l.PlotLeft, row,
              TickLabelText(EndValue(axis, s.AxisXmin), s.XlabelWidth, s.XlabelDecimals));
  g.OutTextXY(right, row,
              TickLabelText(EndValue(axis, s.AxisXmax), s.XlabelWidth, s.XlabelDecimals));
  if (axis.log && !axis.linear_steps && axis.ticks >= kXDecadeLabels) return;
  for (const Tick& tick : IntermediateTicks(axis)) {
    const int column = l.PlotLeft + TruncatedOffset(right - l.PlotLeft, tick.position - s.AxisXmin,
                                                    s.AxisXmax - s.AxisXmin, wb.MathErrorFlag);
    g.OutTextXY(column, row, TickLabelText(tick.value, s.XlabelWidth, s.XlabelDecimals));
  }
}

}  // namespace

void DrawFrameAndLabels(Workbench& wb, platform::GraphicsDevice& g) {
  PlotLayout& l = wb.Layout;
  PlotScaling& s = wb.Scaling;
  const PlotSettings& p = wb.Plot;
  const int w = g.MaxX();
  const int h = g.MaxY();

  g.SetTextStyle(TextDirection::kHorizontal, l.TitleMagnification);
  g.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  g.OutTextXY(w / 2, l.TextGap, p.PlotTitle);
  // Measured while the title's style is still set; the subtitle's row and PlotTop both build on
  // this height.
  l.TitleHeight = g.TextHeight(p.PlotTitle);

  g.SetTextStyle(TextDirection::kHorizontal, l.SubTitleMagnification);
  g.OutTextXY(w / 2, 2 * l.TextGap + l.TitleHeight, p.SubTitle);
  l.SubTitleHeight = g.TextHeight(p.SubTitle);

  const AxisView x_axis = XAxisView(wb.Scaling, wb.Plot);
  const AxisView y_axis = YAxisView(wb.Scaling, wb.Plot);
  g.SetTextStyle(TextDirection::kHorizontal, l.TickMagnification);
  // Shortening comes before measuring, since PlotLeft is built from the measured width and has to
  // fit the form that is drawn.
  ShortenDecadeLabels(y_axis.log, y_axis.linear_steps, s.YlabelWidth, s.YlabelDecimals);
  const LabelExtent y_ticks =
      MeasureTickLabels(g, EndValue(y_axis, s.AxisYmin), EndValue(y_axis, s.AxisYmax), s.Ystep,
                        s.YlabelWidth, s.YlabelDecimals, y_axis.log);
  ShortenDecadeLabels(x_axis.log, x_axis.linear_steps, s.XlabelWidth, s.XlabelDecimals);
  const LabelExtent x_ticks =
      MeasureTickLabels(g, EndValue(x_axis, s.AxisXmin), EndValue(x_axis, s.AxisXmax), s.Xstep,
                        s.XlabelWidth, s.XlabelDecimals, x_axis.log);
  l.YtickLabelWidth = y_ticks.width;
  l.YtickLabelHeight = y_ticks.height;
  l.XtickLabelWidth = x_ticks.width;
  l.XtickLabelHeight = x_ticks.height;

  // p refers to wb.Plot itself, so a variable name stored here is what gets measured and drawn
  // through p below.
  if (!p.YaxisLabelGiven) wb.Plot.YaxisLabel = wb.VariableName[wb.DependentVar];
  if (!p.XaxisLabelGiven) wb.Plot.XaxisLabel = wb.VariableName[wb.IndependentVar];
  // The Y label runs vertically, so its text height takes up columns and goes into PlotLeft.
  g.SetTextStyle(TextDirection::kVertical, l.LabelMagnification);
  l.YlabelHeight = g.TextHeight(p.YaxisLabel);
  g.SetTextStyle(TextDirection::kHorizontal, l.LabelMagnification);
  l.XlabelHeight = g.TextHeight(p.XaxisLabel);

  l.PlotLeft = 3 * l.TextGap + l.YlabelHeight + l.YtickLabelWidth + l.YTickGap;
  // The first X label is centred on PlotLeft and reaches half its width further left. With a label
  // 150 wide and PlotLeft 85, 300 > 255 moves PlotLeft to 100, which leaves room for those 75
  // pixels.
  if (2 * l.XtickLabelWidth > 3 * l.PlotLeft) l.PlotLeft = (2 * l.XtickLabelWidth) / 3;
  // Two thirds of a label's width cover the half of the last X label that reaches past the frame.
  l.PlotRightMargin = (2 * l.XtickLabelWidth) / 3;
  l.PlotBottomMargin = 3 * l.TextGap + l.XlabelHeight + l.XtickLabelHeight + l.XTickGap;
  // The annotation adds a text line at the bottom for the date, below the X axis label.
  if (p.AnnotateGraph) l.PlotBottomMargin += l.XlabelHeight;
  l.PlotTop = 3 * l.TextGap + l.TitleHeight + l.SubTitleHeight;

  g.SetTextStyle(TextDirection::kVertical, l.LabelMagnification);
  g.SetTextJustify(HorizontalJustify::kLeft, VerticalJustify::kCentre);
  // Centred on the height between the top and bottom margins, not on the whole screen.
  g.OutTextXY(l.TextGap + l.YlabelHeight, l.PlotTop + (h - l.PlotTop - l.PlotBottomMargin) / 2,
              p.YaxisLabel);

  g.SetTextStyle(TextDirection::kHorizontal, l.LabelMagnification);
  g.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kBottom);
  int label_row = h - l.TextGap;
  // Makes way for the date, which is drawn on the lowest line.
  if (p.AnnotateGraph) label_row -= l.XlabelHeight + l.TextGap;
  g.OutTextXY(l.PlotLeft + (w - l.PlotRightMargin - l.PlotLeft) / 2, label_row, p.XaxisLabel);

  DrawYTickLabels(wb, g);
  DrawXTickLabels(wb, g);

  if (p.AnnotateGraph) {
    g.SetTextStyle(TextDirection::kHorizontal, l.LabelMagnification);
    g.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kBottom);
    g.OutTextXY(w - l.TextGap, h - l.TextGap, wb.ui.DateText());
  }

  // With neither data nor an active equation the titles and labels stand alone, without frame or
  // grid.
  if (wb.NoData && !EquationActive(wb)) return;
  g.SetLineStyle(platform::LineStyle::kSolid, 0, platform::kNormalWidth);
  // The floor of 1 keeps the right edge right of the left one, and the bottom below the top, when
  // the margins outgrow a small screen.
  l.PlotWidth = std::max(1, w - l.PlotLeft - l.PlotRightMargin);
  l.PlotHeight = std::max(1, h - l.PlotTop - l.PlotBottomMargin);
  g.Rectangle(l.PlotLeft, l.PlotTop, l.PlotLeft + l.PlotWidth, l.PlotTop + l.PlotHeight);
  DrawGrid(wb, g);
}

// Needs the final plot rectangle in wb.Layout. With GridPattern set, lines cross the whole frame;
// otherwise the same positions get short marks pointing inward from both opposite edges.
void DrawGrid(Workbench& wb, platform::GraphicsDevice& g) {
  const PlotScaling& s = wb.Scaling;
  const PlotLayout& l = wb.Layout;
  const bool dotted = wb.Plot.GridPattern;
  const int left = l.PlotLeft;
  const int right = l.PlotLeft + l.PlotWidth;
  const int top = l.PlotTop;
  const int bottom = l.PlotTop + l.PlotHeight;
  if (dotted)
    g.SetLineStyle(platform::LineStyle::kUser, platform::kGridPattern, platform::kNormalWidth);
  // Tick marks are a hundredth of the X range long on the horizontal lines
  // and a 75th of the Y range on the vertical ones.
  const double x_tick = (s.AxisXmax - s.AxisXmin) / 100.0;
  // Mark lengths are in axis units and go through the same conversion as the positions, so they
  // grow with the frame: a Y axis of 3 decades gives 3 / 75 = 0.04.
  const double y_tick = (s.AxisYmax - s.AxisYmin) / 75.0;
  for (double y : GridPositions(YAxisView(wb.Scaling, wb.Plot))) {
    const int row = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, y);
    if (dotted) {
      g.Line(left, row, right, row);
    } else {
      // The mark starts on the frame's edge and ends at the column of a point just inside the axis
      // range; the next call mirrors it from the right.
      g.Line(left, row, ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, s.AxisXmin + x_tick),
             row);
      g.Line(right, row, ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, s.AxisXmax - x_tick),
             row);
    }
  }
  for (double x : GridPositions(XAxisView(wb.Scaling, wb.Plot))) {
    const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x);
    if (dotted) {
      g.Line(column, top, column, bottom);
    } else {
      g.Line(column, bottom, column,
             ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, s.AxisYmin + y_tick));
      g.Line(column, top, column,
             ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, s.AxisYmax - y_tick));
    }
  }
  // Without this the grid's dotted style would carry over into the next lines drawn.
  g.SetLineStyle(platform::LineStyle::kSolid, 0, platform::kNormalWidth);
}

}  // namespace velmor
