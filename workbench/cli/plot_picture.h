#pragma once
// The plot of a fit as a picture file: drawn by the interactive program's
// own plot drawing on a 640x480 screen of its 16 colours, and written as PNG.

#include <string>

namespace velmor {

struct Workbench;

namespace cli {

// Draws the workbench's plot as it stands after a curve fit (its subtitle
// the fitted equation) and writes it to path. False, with problem said,
// when there is nothing to plot or the file cannot be written.
bool WritePlotPicture(Workbench& wb, const std::string& path, std::string& problem);

}  // namespace cli
}  // namespace velmor
