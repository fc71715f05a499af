#pragma once
// A report plot drawn with cairo as SVG, PDF or PNG: a white page, the data
// with error bars, the curves, the band, the residual panel and the legend,
// antialiased lines and text in DejaVu Sans (through fontconfig).

#include <string>

#include "workbench/report/figure_layout.h"
#include "workbench/report/report_figure.h"

namespace velmor::report {

enum class FigureFormat { kSvg, kPdf, kPng };

struct PageSize {
  double width = 800.0;  // CSS pixels (1/96 inch); a PDF page of 600 x 450 pt
  double height = 600.0;
  double dpi = 96.0;  // for PNG: width * dpi / 96 pixels across
};

// The text widths cairo draws with, for laying the figure out.
MeasureText CairoMeasure();

// The layout RenderFigure uses for a figure on a page of this size.
FigureLayout CairoLayout(const Figure& figure, const PageSize& size);

// The file's bytes. False, with error said, when cairo fails.
bool RenderFigure(const Figure& figure, FigureFormat format, const PageSize& size,
                  std::string& bytes, std::string& error);

}  // namespace velmor::report
