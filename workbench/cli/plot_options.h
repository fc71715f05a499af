#pragma once
// The options of a fit's plot file: --plot OUT.svg|OUT.pdf|OUT.png (the
// report plot, or with --plot-style workbench the interactive program's
// 640x480 picture as PNG), --plot-size WxH, --plot-dpi N, --band
// confidence|prediction|none, --plot-log x|y|xy|none, --no-residuals.

#include <optional>
#include <string>

#include "workbench/cli/arguments.h"
#include "workbench/cli/plot_formats.h"
#include "workbench/report/fit_band.h"
#include "workbench/report_files/cairo_figure.h"

namespace velmor::cli {

struct PlotRequest {
  std::string path;
  bool workbench_style = false;
  PlotFormat format = PlotFormat::kPng;
  report::PageSize size;
  report::BandKind band = report::BandKind::kConfidence;
  std::optional<bool> log_x;
  std::optional<bool> log_y;
  bool residuals = true;
  int curves = 1;
  // A user equation was fitted by weighted least squares (else by the
  // unweighted pattern search), with the weights' sigma taken as absolute.
  bool weighted_user_fit = true;
  bool absolute_sigma = false;
};

// The option rules above, for a command's table.
extern const std::vector<OptionRule> kPlotOptionRules;

// The request from the arguments. False, with problem said, for a value
// that does not read, a name of another kind of file, or a plot option
// without --plot.
bool ParsePlotRequest(const Arguments& args, PlotRequest& request, std::string& problem);

}  // namespace velmor::cli
