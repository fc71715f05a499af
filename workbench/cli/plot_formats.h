#pragma once
// The picture formats --plot writes, known by the extension of the name
// (in any case). A name with another extension is refused before any fit
// runs, so that no file is written in a format its name does not say.

#include <string>
#include <vector>

namespace velmor::cli {

enum class PlotFormat { kSvg, kPdf, kPng };

struct PlotFormatEntry {
  const char* extension;  // with its point, in small letters
  PlotFormat format;
};

// Every format, in the order the help and the refusal name them.
const std::vector<PlotFormatEntry>& PlotFormats();

// The format of path, or false when its extension is none of them.
bool PlotFormatOf(const std::string& path, PlotFormat& format);

// The refusal of a name whose extension is unknown: "--plot writes a name
// ending in .svg, .pdf or .png, not \"out.jpg\"".
std::string UnknownPlotFormatText(const std::string& path);

}  // namespace velmor::cli
