#pragma once
// Where everything of a report plot stands on its page: the data panel and,
// below it on the same X axis, the residual panel; the axes with their ticks
// and labels; the title; the legend in the corner of the data panel that
// hides the fewest points. Page units are CSS pixels (1/96 inch), y
// downwards. Text is measured by the caller's function, so that the layout
// is the same whatever draws it.

#include <functional>
#include <string>
#include <vector>

#include "workbench/report/axis_ticks_choice.h"
#include "workbench/report/page_axis.h"
#include "workbench/report/report_figure.h"

namespace velmor::report {

// The width of a text at a font size (both in page units).
using MeasureText = std::function<double(const std::string& text, double size)>;

struct PageRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

struct LegendEntry {
  enum Kind { kData, kCurve, kBand, kText } kind = kText;
  int curve = 0;  // for kCurve: which curve (0 the best)
  std::string text;
};

struct FigureLayout {
  double width = 0.0;
  double height = 0.0;
  double unit = 1.0;  // the page's scale: 1 on an 800 x 600 page
  double tick_font = 13.0;
  double label_font = 14.0;
  double title_font = 17.0;
  double legend_font = 12.0;
  double tick_length = 5.0;

  PageRect data_panel;
  bool has_residuals = false;
  PageRect residual_panel;
  PageAxis x;  // the data panel's (the residual panel shares its X)
  PageAxis y;
  PageAxis residual_y;  // on the residual panel
  AxisTicks x_ticks, y_ticks, residual_ticks;

  PageRect legend;
  double legend_line = 0.0;  // height of one legend line
  std::vector<LegendEntry> legend_entries;
};

FigureLayout LayOutFigure(const Figure& figure, double width, double height,
                          const MeasureText& measure);

}  // namespace velmor::report
