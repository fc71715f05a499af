/*
 * Recognises a plot file's format from the end of its name. One table, built on first use, feeds
 * both the matching and the refusal text, so a format added to it is accepted and named alike.
 */
#include "workbench/cli/plot_formats.h"

#include <cctype>

namespace velmor::cli {

const std::vector<PlotFormatEntry>& PlotFormats() {
  static const std::vector<PlotFormatEntry> formats = {
      {".svg", PlotFormat::kSvg},
      {".pdf", PlotFormat::kPdf},
      {".png", PlotFormat::kPng},
  };
  return formats;
}

bool PlotFormatOf(const std::string& path, PlotFormat& format) {
  std::string lower;
  for (const char c : path)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const PlotFormatEntry& entry : PlotFormats()) {
    const std::string extension = entry.extension;
    // Something other than a slash must stand before the extension: "out.SVG" matches, while
    // ".svg" and "plots/.svg" do not.
    if (lower.size() > extension.size() &&
        lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0 &&
        lower[lower.size() - extension.size() - 1] != '/') {
      format = entry.format;
      return true;
    }
  }
  // format keeps the value it had.
  return false;
}

std::string UnknownPlotFormatText(const std::string& path) {
  std::string known;
  const auto& formats = PlotFormats();
  for (std::size_t k = 0; k < formats.size(); ++k) {
    if (k > 0) known += k + 1 == formats.size() ? " or " : ", ";
    known += formats[k].extension;
  }
  return "--plot writes a name ending in " + known + ", not \"" + path + "\"";
}

}  // namespace velmor::cli
