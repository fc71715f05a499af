/*
 * Computes the page geometry of a plot from its data and a text measuring function, without
 * drawing. LayOutFigure runs in an order set by what depends on what: the heights decide how many
 * Y ticks are wanted, the widest Y label decides the left margin, that leaves the panel width, and
 * the width decides the X ticks. The page axes follow, and the legend goes last because it maps
 * points through those axes to find the corner where it covers least.
 */
#include "workbench/report/figure_layout.h"

#include <algorithm>
#include <cmath>

namespace velmor::report {
namespace {

// Starts inside out, so the first finite value sets both ends and a range that got none reports
// Empty. Infinities and NaN are ignored, or a single one would ruin the axis.
struct Range {
  double low = 1e300;
  double high = -1e300;
  void Add(double v) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool Empty() const { return low > high; }
};

double WidestLabel(const AxisTicks& ticks, double size, const MeasureText& measure) {
  double widest = 0.0;
  for (const AxisTick& t : ticks.ticks)
    if (!t.label.empty()) widest = std::max(widest, measure(t.label, size));
  return widest;
}

AxisTicks TicksOver(const Range& range, bool log, int wanted) {
  return log ? LogTicks(range.low, range.high, wanted) : LinearTicks(range.low, range.high, wanted);
}

// The Y range of the data panel: the points with their error bars, and the
// curves and band where they stay near the data (a curve running off to a
// pole does not squash the data into a line).
Range DataPanelRange(const Figure& figure) {
  Range data;
  for (const FigurePoint& p : figure.points) {
    // A log axis has no place for y at or below 0; the same goes for the lower end of an error bar
    // below.
    if (figure.log_y && !(p.y > 0.0)) continue;
    data.Add(p.y);
    if (p.sigma > 0.0) {
      data.Add(p.y + p.sigma);
      if (!figure.log_y || p.y - p.sigma > 0.0) data.Add(p.y - p.sigma);
    }
  }
  Range all = data;
  const double span = data.Empty() ? 0.0 : data.high - data.low;
  // Decides value by value whether a curve may stretch the axis. With data from 0 to 10 the linear
  // test admits -10 to 20; the log test admits a factor of ten beyond either end.
  auto near = [&](double v) {
    if (figure.log_y && !(v > 0.0)) return false;
    if (data.Empty()) return std::isfinite(v);
    if (figure.log_y) return v >= data.low / 10.0 && v <= data.high * 10.0;
    const double room = std::max(span, std::fabs(data.high) * 1e-9);
    return v >= data.low - room && v <= data.high + room;
  };
  for (const FigureCurve& c : figure.curves)
    for (const CurveSample& s : c.fit.samples) {
      if (!s.valid) continue;
      if (near(s.y)) all.Add(s.y);
      if (s.banded) {
        if (near(s.low)) all.Add(s.low);
        if (near(s.high)) all.Add(s.high);
      }
    }
  if (all.Empty()) {
    all.low = figure.log_y ? 1.0 : 0.0;
    all.high = figure.log_y ? 10.0 : 1.0;
  }
  return all;
}

Range ResidualRange(const Figure& figure) {
  Range r;
  // Zero goes in first, so the range is not empty even without residuals. If it stays 0 to 0,
  // LinearTicks spreads it to -1 to 1.
  r.Add(0.0);
  for (const FigurePoint& p : figure.points) {
    if (!p.has_residual) continue;
    r.Add(p.residual);
    if (p.sigma > 0.0) {
      r.Add(p.residual + p.sigma);
      r.Add(p.residual - p.sigma);
    }
  }
  // Symmetric about 0, so that the eye reads the scatter about the line.
  const double m = std::max(std::fabs(r.low), std::fabs(r.high));
  r.low = -m;
  r.high = m;
  return r;
}

// X ticks whose labels do not run into each other.
AxisTicks XTicks(const Figure& figure, double panel_width, double font,
                 const MeasureText& measure) {
  PageAxis axis{figure.x_low, figure.x_high, 0.0, panel_width, figure.log_x};
  // Asks for fewer ticks until the labels stand at least 0.8 of the font size apart; a panel 700
  // wide with font 13 starts at 7. At 2 the result is taken even if labels touch.
  for (int wanted = std::max(3, static_cast<int>(panel_width / (7.0 * font))); wanted >= 2;
       --wanted) {
    // Padding 0, because LayOutFigure maps X with the figure's own ends and the ticks must fit
    // that axis.
    AxisTicks ticks = figure.log_x ? LogTicks(figure.x_low, figure.x_high, wanted, 0.0)
                                   : LinearTicks(figure.x_low, figure.x_high, wanted, 0.0);
    double right_edge = -1e300;
    bool clear = true;
    for (const AxisTick& t : ticks.ticks) {
      if (t.label.empty()) continue;
      const double w = measure(t.label, font);
      const double at = axis.Map(t.value);
      if (at - w / 2.0 < right_edge + font * 0.8) clear = false;
      right_edge = at + w / 2.0;
    }
    if (clear || wanted == 2) return ticks;
  }
  return LinearTicks(figure.x_low, figure.x_high, 2, 0.0);
}

// Gives back the ellipsis alone when nothing more fits, even if that is wider than room.
std::string Shortened(const std::string& text, double size, double room,
                      const MeasureText& measure) {
  if (measure(text, size) <= room) return text;
  std::string cut = text;
  while (!cut.empty() && measure(cut + "…", size) > room) {
    // Drop a whole UTF-8 character.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0x80) != 0) cut.pop_back();
  }
  return cut + "…";
}

// Needs the data panel, its two page axes and the font sizes set beforehand. A figure with nothing
// to list leaves the legend rectangle at zero size.
void LayOutLegend(const Figure& figure, const MeasureText& measure, FigureLayout& layout) {
  std::vector<LegendEntry> entries;
  if (!figure.points.empty())
    entries.push_back({LegendEntry::kData, 0, figure.any_sigma ? "data ± σ" : "data"});
  for (std::size_t c = 0; c < figure.curves.size(); ++c) {
    const FigureCurve& curve = figure.curves[c];
    entries.push_back({LegendEntry::kCurve, static_cast<int>(c), curve.equation});
    std::size_t start = 0;
    while (start < curve.figures.size()) {
      std::size_t end = curve.figures.find('\n', start);
      if (end == std::string::npos) end = curve.figures.size();
      if (end > start)
        entries.push_back(
            {LegendEntry::kText, static_cast<int>(c), curve.figures.substr(start, end - start)});
      start = end + 1;
    }
  }
  if (figure.band == BandKind::kConfidence)
    entries.push_back({LegendEntry::kBand, 0, "95 % confidence band"});
  if (figure.band == BandKind::kPrediction)
    entries.push_back({LegendEntry::kBand, 0, "95 % prediction band"});
  if (entries.empty()) return;

  const PageRect& panel = layout.data_panel;
  double font = layout.legend_font;
  double widest = 0.0;
  const double room = panel.width * 0.92;
  // The legend shrinks to fit the panel, down to 60 % of its size; longer
  // texts are cut.
  for (;;) {
    widest = 0.0;
    for (const LegendEntry& e : entries) widest = std::max(widest, measure(e.text, font));
    // The 3.4 font sizes are the swatch (2.2) plus the margins (1.2). A round takes 10 % off, so
    // after five rounds the font is at 0.59 of its size and the loop ends even if the text is
    // still too wide.
    if (widest + font * 3.4 <= room || font <= layout.legend_font * 0.6) break;
    font *= 0.9;
  }
  const double swatch = font * 2.2;
  for (LegendEntry& e : entries) e.text = Shortened(e.text, font, room - font * 3.4, measure);
  widest = 0.0;
  for (const LegendEntry& e : entries) widest = std::max(widest, measure(e.text, font));
  layout.legend_font = font;
  layout.legend_line = font * 1.35;
  layout.legend.width = std::min(widest + swatch + font * 1.2, room);
  // The count has to be read before entries is moved into the layout.
  layout.legend.height = layout.legend_line * static_cast<double>(entries.size()) + font * 0.6;
  layout.legend_entries = std::move(entries);

  // The corner hiding the fewest points (and then curve samples); upper
  // right first when there is a tie.
  const double inset = layout.tick_font * 0.6;
  const double left_x = panel.left + inset;
  const double right_x = panel.Right() - inset - layout.legend.width;
  const double top_y = panel.top + inset;
  const double bottom_y = panel.Bottom() - inset - layout.legend.height;
  // The order settles ties: the cost comparison below is strict, so the first corner with the
  // lowest cost stays.
  const double corners[4][2] = {
      {right_x, top_y}, {left_x, top_y}, {right_x, bottom_y}, {left_x, bottom_y}};
  double best = 1e300;
  for (const auto& corner : corners) {
    const PageRect r{corner[0], corner[1], layout.legend.width, layout.legend.height};
    auto inside = [&](double px, double py) {
      return px >= r.left && px <= r.Right() && py >= r.top && py <= r.Bottom();
    };
    // A covered point costs as much as ten covered curve samples, so eleven samples outweigh one
    // point.
    double cost = 0.0;
    for (const FigurePoint& p : figure.points)
      if (inside(layout.x.Map(p.x), layout.y.Map(p.y))) cost += 10.0;
    for (const FigureCurve& c : figure.curves)
      for (const CurveSample& s : c.fit.samples)
        if (s.valid && inside(layout.x.Map(s.x), layout.y.Map(s.y))) cost += 1.0;
    if (cost < best) {
      best = cost;
      layout.legend.left = r.left;
      layout.legend.top = r.top;
    }
  }
}

}  // namespace

FigureLayout LayOutFigure(const Figure& figure, double width, double height,
                          const MeasureText& measure) {
  FigureLayout layout;
  layout.width = width;
  layout.height = height;
  // The tighter side sets the scale: 1600 x 600 still gives 1. The limits stop fonts from becoming
  // unreadably small or huge.
  const double u = std::clamp(std::min(width / 800.0, height / 600.0), 0.4, 8.0);
  layout.unit = u;
  layout.tick_font = 13.0 * u;
  layout.label_font = 14.0 * u;
  layout.title_font = 17.0 * u;
  layout.legend_font = 12.0 * u;
  layout.tick_length = 5.0 * u;
  const double f = layout.tick_font;
  layout.has_residuals = figure.residuals;

  const double top = figure.title.empty() ? f * 0.9 : layout.title_font * 2.2;
  // From the panel down: tick, gap, tick label and axis label, together 49.5 at scale 1.
  const double bottom = layout.tick_length + f * 0.5 + f * 1.2 + layout.label_font * 1.6;
  const double gap = f * 0.7;
  // The lower limit keeps the panel heights positive on a page too low for its margins; the panels
  // then reach past the page edge.
  const double inner = std::max(height - top - bottom, 20.0 * u);
  const double data_height = figure.residuals ? (inner - gap) * 0.74 : inner;

  const Range y_range = DataPanelRange(figure);
  layout.y_ticks =
      TicksOver(y_range, figure.log_y, std::max(3, static_cast<int>(data_height / (3.2 * f))));
  double widest = WidestLabel(layout.y_ticks, f, measure);
  if (figure.residuals) {
    const double residual_height = inner - gap - data_height;
    layout.residual_ticks = LinearTicks(ResidualRange(figure).low, ResidualRange(figure).high,
                                        std::max(2, static_cast<int>(residual_height / (3.0 * f))));
    // One left margin serves both panels, so the wider of their labels counts and the X axes line
    // up.
    widest = std::max(widest, WidestLabel(layout.residual_ticks, f, measure));
  }
  const double left = layout.label_font * 1.9 + widest + layout.tick_length + f * 0.5;
  double right = f * 1.5;
  const double panel_width = std::max(width - left - right, 20.0 * u);

  layout.data_panel = {left, top, panel_width, data_height};
  if (figure.residuals)
    layout.residual_panel = {left, top + data_height + gap, panel_width, inner - gap - data_height};
  layout.x_ticks = XTicks(figure, panel_width, f, measure);
  layout.x = {figure.x_low, figure.x_high, left, left + panel_width, figure.log_x};
  // Page y runs downwards, so the low value goes with the bottom edge. The ends come from the
  // ticks, which include the padding, unlike those of X.
  layout.y = {layout.y_ticks.low, layout.y_ticks.high, top + data_height, top, figure.log_y};
  if (figure.residuals)
    layout.residual_y = {layout.residual_ticks.low, layout.residual_ticks.high,
                         layout.residual_panel.Bottom(), layout.residual_panel.top, false};
  LayOutLegend(figure, measure, layout);
  return layout;
}

}  // namespace velmor::report
