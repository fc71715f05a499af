/*
 * Turns the plot options of a command line into a PlotRequest, or into the sentence that refuses
 * them. ParsePlotRequest checks the options in a fixed order and stops at the first problem, when
 * earlier fields may already be set, so the request is fit for use only after true. Size, dpi,
 * band and log options that are absent leave what the request held.
 */
#include "workbench/cli/plot_options.h"

#include <cmath>

#include "workbench/files/csv_reader.h"

namespace velmor::cli {
namespace {

// Both limits are allowed. A number with a fraction or out of range is still left in value, so
// callers use it only after true.
bool WholeNumber(const std::string& text, double low, double high, double& value) {
  return ParseCsvNumber(text, value) && value == std::floor(value) && value >= low && value <= high;
}

}  // namespace

const std::vector<OptionRule> kPlotOptionRules = {
    {"plot-style", true}, {"plot-size", true}, {"plot-dpi", true},
    {"band", true},       {"plot-log", true},  {"no-residuals", false},
};

bool ParsePlotRequest(const Arguments& args, PlotRequest& request, std::string& problem) {
  if (!args.Has("plot")) {
    for (const OptionRule& rule : kPlotOptionRules)
      if (args.Has(rule.name)) {
        problem = std::string("--") + rule.name + " belongs to --plot";
        return false;
      }
    // No plot was asked for, and the request stays as it came.
    return true;
  }
  request.path = args.Value("plot");
  const std::string style = args.Has("plot-style") ? args.Value("plot-style") : "report";
  if (style != "report" && style != "workbench") {
    problem = "--plot-style is report or workbench, not \"" + style + "\"";
    return false;
  }
  request.workbench_style = style == "workbench";
  if (!PlotFormatOf(request.path, request.format)) {
    problem = UnknownPlotFormatText(request.path);
    return false;
  }
  if (request.workbench_style) {
    if (request.format != PlotFormat::kPng) {
      problem = "--plot-style workbench writes a .png file";
      return false;
    }
    // These are the rules of kPlotOptionRules except plot-style itself; a new option of the report
    // style alone belongs in both lists.
    for (const char* option : {"plot-size", "plot-dpi", "band", "plot-log", "no-residuals"})
      if (args.Has(option)) {
        problem = std::string("--") + option + " belongs to the report style of --plot";
        return false;
      }
    return true;
  }
  if (args.Has("plot-size")) {
    const std::string value = args.Value("plot-size");
    const std::size_t x = value.find_first_of("xX");
    double w = 0.0, h = 0.0;
    if (x == std::string::npos || !WholeNumber(value.substr(0, x), 100, 20000, w) ||
        !WholeNumber(value.substr(x + 1), 100, 20000, h)) {
      problem = "--plot-size is WxH, each from 100 to 20000, not \"" + value + "\"";
      return false;
    }
    // Stored only once both sides have been read, and before the dpi, whose pixel check needs the
    // final size.
    request.size.width = w;
    request.size.height = h;
  }
  if (args.Has("plot-dpi")) {
    double dpi = 0.0;
    if (!WholeNumber(args.Value("plot-dpi"), 24, 1200, dpi)) {
      problem =
          "--plot-dpi is a whole number from 24 to 1200, not \"" + args.Value("plot-dpi") + "\"";
      return false;
    }
    if (request.format != PlotFormat::kPng) {
      problem = "--plot-dpi belongs to a .png plot";
      return false;
    }
    request.size.dpi = dpi;
    // A picture of more than 400 million pixels is refused before it is
    // drawn.
    const double scale = dpi / 96.0;
    // 20000x20000 at 96 dpi makes exactly 4e8 and passes; 10000x10000 at 300 dpi is scaled by
    // 3.125 each way, about 9.8e8, and is refused.
    if (request.size.width * scale * request.size.height * scale > 4e8) {
      problem = "--plot-size and --plot-dpi make a picture of more than 400 million pixels";
      return false;
    }
  }
  if (args.Has("band")) {
    const std::string band = args.Value("band");
    if (band == "confidence") {
      request.band = report::BandKind::kConfidence;
    } else if (band == "prediction") {
      request.band = report::BandKind::kPrediction;
    } else if (band == "none") {
      request.band = report::BandKind::kNone;
    } else {
      problem = "--band is confidence, prediction or none, not \"" + band + "\"";
      return false;
    }
  }
  if (args.Has("plot-log")) {
    const std::string axes = args.Value("plot-log");
    if (axes != "x" && axes != "y" && axes != "xy" && axes != "none") {
      problem = "--plot-log is x, y, xy or none, not \"" + axes + "\"";
      return false;
    }
    // Both are set even when false, so "none" differs from an absent option, which leaves them
    // unset.
    request.log_x = axes == "x" || axes == "xy";
    request.log_y = axes == "y" || axes == "xy";
  }
  request.residuals = !args.Has("no-residuals");
  return true;
}

}  // namespace velmor::cli
