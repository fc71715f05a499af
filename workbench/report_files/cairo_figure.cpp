/*
 * Renders a Figure to SVG, PDF or PNG bytes with cairo. RenderFigure lays the figure out with text
 * widths measured by the same font code that later draws them, opens a surface for the format and
 * scales its context, so that Draw works in the same page units whatever the output. Draw paints
 * from back to front: grid, band, curves, points, frame, then the residual panel, the labels and
 * the legend. Vector formats stream into the caller's string through Append, while a PNG is
 * encoded from the finished pixels.
 */
#include "workbench/report_files/cairo_figure.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/graphics/png_writer.h"

namespace velmor::report {
namespace {

constexpr const char* kFont = "DejaVu Sans";

struct Colour {
  double r, g, b;
};
// Curves by rank: blue, vermilion, green, purple, orange; told apart in
// grey print by their dashes too.
constexpr Colour kCurveColours[] = {{0.122, 0.467, 0.706},
                                    {0.835, 0.369, 0.0},
                                    {0.0, 0.620, 0.451},
                                    {0.580, 0.404, 0.741},
                                    {0.902, 0.624, 0.0}};
constexpr Colour kInk = {0.1, 0.1, 0.1};
constexpr Colour kGrid = {0.88, 0.88, 0.88};
constexpr Colour kErrorBar = {0.35, 0.35, 0.35};

// Ranks past the table wrap round, so curve 5 has the colour of curve 0. The index must not be
// negative.
Colour CurveColour(int c) {
  return kCurveColours[static_cast<std::size_t>(c) % std::size(kCurveColours)];
}

void SetColour(cairo_t* cr, const Colour& c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// With hinting and metric rounding off, glyph widths are not fitted to device pixels, so a width
// measured on one surface holds on another at a different scale. Cairo copies the options, so they
// can be destroyed at once.
void SetFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Returns the advance, not the inked width, so spaces at the ends count. It also leaves the font
// set on the context, which Text relies on when it shows the string.
double TextWidth(cairo_t* cr, const std::string& text, double size) {
  SetFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Text with its box's left (0), centre (0.5) or right (1) at x and its
// middle (of the digits' height) at y.
void Text(cairo_t* cr, const std::string& text, double size, double x, double y, double align) {
  if (text.empty()) return;
  const double w = TextWidth(cr, text, size);
  // Cairo places text by its baseline and y runs down the page. The digits are taken as about 0.72
  // of the font size high, so the baseline lies half of that below the middle: size 10 at y = 100
  // gives 103.6.
  cairo_move_to(cr, x - align * w, y + size * 0.36);
  cairo_show_text(cr, text.c_str());
}

// Page coordinates far off the page are held near it, so that a curve
// running to a pole draws a steep line, not an overflow.
double Held(double v) {
  // Cairo stores path coordinates in fixed point with a limited range, so a value such as 3e9 is
  // cut to 1e5 before it gets there.
  return std::isfinite(v) ? std::clamp(v, -1e5, 1e5) : 0.0;
}

// Saves the context's state before clipping, so each call needs a matching cairo_restore. That
// restore also brings back the colour, line width and dash set in between.
void Clip(cairo_t* cr, const PageRect& r) {
  cairo_save(cr);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_clip(cr);
}

void Grid(cairo_t* cr, const FigureLayout& layout, const PageRect& panel, const PageAxis& y,
          const AxisTicks& y_ticks) {
  // Ticks without a label are the minor ones and get no grid line. The x ticks come from the
  // layout and the y axis from the caller, so both panels share the same vertical lines.
  SetColour(cr, kGrid);
  cairo_set_line_width(cr, 0.8 * layout.unit);
  for (const AxisTick& t : layout.x_ticks.ticks) {
    if (t.label.empty()) continue;
    const double px = layout.x.Map(t.value);
    cairo_move_to(cr, px, panel.top);
    cairo_line_to(cr, px, panel.Bottom());
  }
  for (const AxisTick& t : y_ticks.ticks) {
    if (t.label.empty()) continue;
    const double py = y.Map(t.value);
    cairo_move_to(cr, panel.left, py);
    cairo_line_to(cr, panel.Right(), py);
  }
  cairo_stroke(cr);
}

// Fills one polygon for each unbroken run of banded samples, so a gap in the band stays open. With
// samples 0 to 2 and 4 to 5 banded, the first run has i = 0 and end = 3, the second i = 4 and end
// = 6.
void Band(cairo_t* cr, const FigureLayout& layout, const SampledFit& fit) {
  const std::vector<CurveSample>& s = fit.samples;
  std::size_t i = 0;
  SetColour(cr, CurveColour(0), 0.2);
  while (i < s.size()) {
    while (i < s.size() && !s[i].banded) ++i;
    std::size_t end = i;
    while (end < s.size() && s[end].banded) ++end;
    // A lone sample encloses no area and is passed over.
    if (end - i >= 2) {
      for (std::size_t k = i; k < end; ++k) {
        const double px = layout.x.Map(s[k].x), py = Held(layout.y.Map(s[k].high));
        if (k == i) {
          cairo_move_to(cr, px, py);
        } else {
          cairo_line_to(cr, px, py);
        }
      }
      // The way back runs along the lower edge from right to left, so the outline does not cross
      // itself. The test comes before the decrement takes effect, which lets the unsigned index
      // reach i, even when i is 0, and stop there.
      for (std::size_t k = end; k-- > i;)
        cairo_line_to(cr, layout.x.Map(s[k].x), Held(layout.y.Map(s[k].low)));
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    i = end;
  }
}

// The first curve is drawn thicker than the others. Widths and dashes are multiplied by the
// layout's unit so that they grow with the rest of the figure.
void Curve(cairo_t* cr, const FigureLayout& layout, const SampledFit& fit, int c) {
  const double u = layout.unit;
  SetColour(cr, CurveColour(c));
  cairo_set_line_width(cr, (c == 0 ? 2.2 : 1.8) * u);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double dashes[][4] = {{0, 0, 0, 0}, {7, 4, 0, 0}, {2, 3, 0, 0}, {9, 3, 2, 3}, {4, 2, 4, 2}};
  // There are as many dash rows as colours, so both wrap at the same rank.
  const std::size_t d = static_cast<std::size_t>(c) % std::size(dashes);
  double pattern[4];
  for (int k = 0; k < 4; ++k) pattern[k] = dashes[d][k] * u;
  // The solid line passes a count of 0, because cairo treats a dash array of nothing but zeros as
  // an error, and that would stop all later drawing on the context. A zero third entry marks a
  // two-number pattern: {7, 4, 0, 0} passes 2, {9, 3, 2, 3} passes 4.
  cairo_set_dash(cr, pattern, d == 0 ? 0 : (dashes[d][2] > 0 ? 4 : 2), 0.0);
  // Tells whether a line is under way. A sample that could not be evaluated, or has no place on a
  // logarithmic axis, ends it, and the next good one starts afresh, so gaps are not bridged.
  bool open = false;
  for (const CurveSample& s : fit.samples) {
    const double py = layout.y.Map(s.y);
    if (!s.valid || !std::isfinite(py)) {
      open = false;
      continue;
    }
    if (open) {
      cairo_line_to(cr, layout.x.Map(s.x), Held(py));
    } else {
      cairo_move_to(cr, layout.x.Map(s.x), Held(py));
      open = true;
    }
  }
  cairo_stroke(cr);
  // The dash would otherwise stay in the context and break up later strokes.
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

// The points of a panel (their y or their residual), with error bars.
void Points(cairo_t* cr, const FigureLayout& layout, const Figure& figure, const PageAxis& y,
            bool residuals) {
  const double u = layout.unit;
  const double radius = 3.2 * u;
  // All error bars are drawn first, as one path with one stroke, so that the markers lie on top of
  // them.
  SetColour(cr, kErrorBar);
  cairo_set_line_width(cr, 1.0 * u);
  for (const FigurePoint& p : figure.points) {
    if (p.sigma <= 0.0 || (residuals && !p.has_residual)) continue;
    const double v = residuals ? p.residual : p.y;
    const double px = layout.x.Map(p.x);
    double top = y.Map(v + p.sigma), bottom = y.Map(v - p.sigma);
    // Without a place for the upper end, as when v + sigma is not above 0 on a logarithmic axis,
    // there is no bar to draw.
    if (!std::isfinite(top)) continue;
    if (!std::isfinite(bottom)) bottom = y.from;  // below 0 on a logarithmic axis
    top = Held(top);
    bottom = Held(bottom);
    cairo_move_to(cr, px, top);
    cairo_line_to(cr, px, bottom);
    cairo_move_to(cr, px - 2.5 * u, top);
    cairo_line_to(cr, px + 2.5 * u, top);
    cairo_move_to(cr, px - 2.5 * u, bottom);
    cairo_line_to(cr, px + 2.5 * u, bottom);
  }
  cairo_stroke(cr);
  for (const FigurePoint& p : figure.points) {
    if (residuals && !p.has_residual) continue;
    const double py = y.Map(residuals ? p.residual : p.y);
    if (!std::isfinite(py)) continue;
    const double px = layout.x.Map(p.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, px, Held(py), radius, 0.0, 2.0 * M_PI);
    SetColour(cr, kInk);
    // Excluded points are drawn as open rings, fitted ones as filled discs. Each marker is painted
    // on its own, as the two kinds need different calls.
    if (p.excluded) {
      cairo_set_line_width(cr, 1.0 * u);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  }
}

// Draws the border, the outward ticks and the numbers of one panel. With x_labels false the x
// ticks remain but their numbers are left to the panel below, which shares the same x axis.
void Frame(cairo_t* cr, const FigureLayout& layout, const PageRect& panel, const PageAxis& y,
           const AxisTicks& y_ticks, bool x_labels) {
  const double u = layout.unit;
  const double f = layout.tick_font;
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.0 * u);
  cairo_rectangle(cr, panel.left, panel.top, panel.width, panel.height);
  cairo_stroke(cr);
  for (const AxisTick& t : layout.x_ticks.ticks) {
    const double px = layout.x.Map(t.value);
    // Minor ticks, known by their empty label, are drawn at 0.55 of the full length.
    const double length = t.label.empty() ? layout.tick_length * 0.55 : layout.tick_length;
    cairo_move_to(cr, px, panel.Bottom());
    cairo_line_to(cr, px, panel.Bottom() + length);
  }
  for (const AxisTick& t : y_ticks.ticks) {
    const double py = y.Map(t.value);
    const double length = t.label.empty() ? layout.tick_length * 0.55 : layout.tick_length;
    cairo_move_to(cr, panel.left, py);
    cairo_line_to(cr, panel.left - length, py);
  }
  cairo_stroke(cr);
  for (const AxisTick& t : y_ticks.ticks)
    Text(cr, t.label, f, panel.left - layout.tick_length - f * 0.35, y.Map(t.value), 1.0);
  if (x_labels)
    for (const AxisTick& t : layout.x_ticks.ticks)
      Text(cr, t.label, f, layout.x.Map(t.value), panel.Bottom() + layout.tick_length + f * 0.95,
           0.5);
}

// Moves the origin to the given point and turns by a quarter turn, so the text reads upwards and
// is centred on that point. The restore keeps the rotation from reaching later drawing.
void VerticalText(cairo_t* cr, const std::string& text, double size, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -M_PI / 2.0);
  Text(cr, text, size, 0.0, 0.0, 0.5);
  cairo_restore(cr);
}

void Legend(cairo_t* cr, const FigureLayout& layout) {
  if (layout.legend_entries.empty()) return;
  const double u = layout.unit;
  const double f = layout.legend_font;
  const PageRect& box = layout.legend;
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.88);
  // The path is kept after the fill, so that the stroke below can use the same rectangle for the
  // border.
  cairo_fill_preserve(cr);
  SetColour(cr, {0.7, 0.7, 0.7});
  cairo_set_line_width(cr, 0.8 * u);
  cairo_stroke(cr);
  const double swatch_left = box.left + f * 0.5;
  const double swatch_width = f * 1.7;
  const double text_left = swatch_left + swatch_width + f * 0.5;
  for (std::size_t i = 0; i < layout.legend_entries.size(); ++i) {
    const LegendEntry& e = layout.legend_entries[i];
    // The middle of row i. With f = 10 and a line height of 14, row 1 lies 3 + 14 * 1.5 = 24 below
    // the top of the box.
    const double y = box.top + f * 0.3 + layout.legend_line * (static_cast<double>(i) + 0.5);
    switch (e.kind) {
      case LegendEntry::kData:
        SetColour(cr, kInk);
        // Showing text leaves a current point at its end. Without a new subpath the arc would be
        // joined to the text of the row above by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, swatch_left + swatch_width / 2.0, y, 3.2 * u, 0.0, 2.0 * M_PI);
        cairo_fill(cr);
        break;
      case LegendEntry::kCurve: {
        // The swatch goes through Curve itself, so its colour, width and dash match the plot. A
        // copy of the layout gets axes that map x from 0 to 1 across the swatch and y = 0 to the
        // row's middle, and two samples make the line.
        SampledFit line;
        FigureLayout flat = layout;
        // A short stretch of the curve's own line style.
        flat.x = {0.0, 1.0, swatch_left, swatch_left + swatch_width, false};
        flat.y = {0.0, 1.0, y, y - 1.0, false};
        line.samples = {{0.0, 0.0, true, false, 0.0, 0.0}, {1.0, 0.0, true, false, 0.0, 0.0}};
        Curve(cr, flat, line, e.curve);
        break;
      }
      case LegendEntry::kBand:
        SetColour(cr, CurveColour(0), 0.2);
        cairo_rectangle(cr, swatch_left, y - f * 0.4, swatch_width, f * 0.8);
        cairo_fill(cr);
        break;
      // A text row has no swatch; it is a further line of the entry above and is set in a little.
      case LegendEntry::kText:
        break;
    }
    SetColour(cr, kInk);
    Text(cr, e.text, f, e.kind == LegendEntry::kText ? text_left + f * 0.4 : text_left, y, 0.0);
  }
}

void Draw(cairo_t* cr, const Figure& figure, const FigureLayout& layout) {
  // The page is painted first because a new RGB24 image starts out black.
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  const double f = layout.tick_font;
  const PageRect& panel = layout.data_panel;

  // The grid, band and curves are cut at the panel's edge, since curves may run far beyond it.
  Clip(cr, panel);
  Grid(cr, layout, panel, layout.y, layout.y_ticks);
  if (!figure.curves.empty() && figure.band != BandKind::kNone)
    Band(cr, layout, figure.curves.front().fit);
  // Curves are drawn from the last rank to the first, so the best one ends up on top.
  for (std::size_t c = figure.curves.size(); c-- > 0;)
    Curve(cr, layout, figure.curves[c].fit, static_cast<int>(c));
  cairo_restore(cr);
  // Markers may stand over the frame's edge.
  Points(cr, layout, figure, layout.y, false);
  Frame(cr, layout, panel, layout.y, layout.y_ticks, !layout.has_residuals);

  if (layout.has_residuals) {
    const PageRect& r = layout.residual_panel;
    Clip(cr, r);
    Grid(cr, layout, r, layout.residual_y, layout.residual_ticks);
    SetColour(cr, CurveColour(0));
    cairo_set_line_width(cr, 1.2 * layout.unit);
    // Residuals are measured from the first curve, so the zero line stands for that curve and
    // takes its colour.
    const double zero = layout.residual_y.Map(0.0);
    cairo_move_to(cr, r.left, zero);
    cairo_line_to(cr, r.Right(), zero);
    cairo_stroke(cr);
    // The clip ends before the points are drawn, so markers at the edge stay whole here too.
    cairo_restore(cr);
    Points(cr, layout, figure, layout.residual_y, true);
    Frame(cr, layout, r, layout.residual_y, layout.residual_ticks, true);
    SetColour(cr, kInk);
    VerticalText(cr, "residual", layout.label_font, layout.label_font * 0.8,
                 r.top + r.height / 2.0);
  }
  SetColour(cr, kInk);
  // The x label belongs under whichever panel is at the bottom.
  const PageRect& lowest = layout.has_residuals ? layout.residual_panel : panel;
  Text(cr, figure.x_label, layout.label_font, lowest.left + lowest.width / 2.0,
       lowest.Bottom() + layout.tick_length + f * 1.2 + layout.label_font * 0.9, 0.5);
  VerticalText(cr, figure.y_label, layout.label_font, layout.label_font * 0.8,
               panel.top + panel.height / 2.0);
  if (!figure.title.empty())
    Text(cr, figure.title, layout.title_font, layout.width / 2.0, layout.title_font * 1.1, 0.5);
  // Last, so that its nearly opaque box covers the lines and points behind it.
  Legend(cr, layout);
}

// Cairo calls this with successive pieces of the document. The closure is the caller's string,
// which must outlive the surface, since finishing or destroying the surface can still write.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

}  // namespace

MeasureText CairoMeasure() {
  // One small surface measures every text; the measures do not depend on
  // what is drawn later.
  std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1),
                                           cairo_surface_destroy);
  std::shared_ptr<cairo_t> cr(cairo_create(surface.get()), cairo_destroy);
  // The function holds both pointers, so surface and context live as long as any copy of it. The
  // copies share one context whose font each call sets, so they must not run on two threads at
  // once.
  return [surface, cr](const std::string& text, double size) {
    return TextWidth(cr.get(), text, size);
  };
}

// The layout depends on the page size but not on the format or resolution, so the same figure is
// arranged alike in SVG, PDF and PNG.
FigureLayout CairoLayout(const Figure& figure, const PageSize& size) {
  return LayOutFigure(figure, size.width, size.height, CairoMeasure());
}

// On false, error holds the reason and bytes may hold part of a document, so the bytes count only
// when true is returned.
bool RenderFigure(const Figure& figure, FigureFormat format, const PageSize& size,
                  std::string& bytes, std::string& error) {
  bytes.clear();
  const FigureLayout layout = CairoLayout(figure, size);
  double scale = 1.0;
  SurfacePointer surface(nullptr, cairo_surface_destroy);
  switch (format) {
    case FigureFormat::kSvg:
      surface.reset(cairo_svg_surface_create_for_stream(Append, &bytes, size.width, size.height));
      // Cairo's SVG unit would otherwise be the point, and the page would come out a third larger
      // than its size in pixels.
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
      break;
    case FigureFormat::kPdf:
      // A page 800 wide becomes 600 points.
      scale = 0.75;  // 72 points to the inch, 96 pixels
      surface.reset(cairo_pdf_surface_create_for_stream(Append, &bytes, size.width * scale,
                                                        size.height * scale));
      break;
    case FigureFormat::kPng:
      // At 192 dpi the scale is 2, so a page 800 wide gives 1600 pixels.
      scale = size.dpi / 96.0;
      surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                               static_cast<int>(std::lround(size.width * scale)),
                                               static_cast<int>(std::lround(size.height * scale))));
      break;
  }
  // Cairo does not return null when it cannot create a surface but one in an error state, so the
  // status is what must be tested.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return false;
  }
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, scale, scale);
  Draw(cr, figure, layout);
  // An error in a cairo context stays set and turns later calls into no-ops, so this one check
  // covers the whole of Draw. The status is read before the context is destroyed.
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  if (drawn != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(drawn);
    return false;
  }
  if (format == FigureFormat::kPng) {
    // The project's PNG writer, tuned for flat pictures: cairo's own takes
    // several times as long over the same pixels.
    cairo_surface_flush(surface.get());
    // The stride is passed along because cairo may pad its pixel rows beyond the image's width.
    return platform::EncodeTrueColourPng(
        cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_width(surface.get()),
        cairo_image_surface_get_height(surface.get()),
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())), 3, bytes, error);
  }
  // Finishing writes the rest of the document through Append. Before this call bytes is
  // incomplete, and errors in writing it show up in the status afterwards.
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return false;
  }
  return true;
}

}  // namespace velmor::report
