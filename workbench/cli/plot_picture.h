#pragma once
// The plot of a fit as a picture file: the report plot (SVG, PDF or PNG,
// drawn with cairo), or in the workbench style the interactive program's
// own plot drawing on a 640x480 screen of its 16 colours, as PNG.

#include <string>
#include <vector>

#include "workbench/cli/plot_options.h"

namespace velmor {

struct Workbench;

namespace cli {

// Draws the workbench's plot as it stands after a curve fit and writes it
// as the request says; sigma holds each data row's sigma when a column gave
// them (else it is empty, and error bars come from weights other than 1).
// False, with problem said, when there is nothing to plot or the file
// cannot be written.
bool WritePlotPicture(Workbench& wb, const PlotRequest& request, const std::vector<double>& sigma,
                      std::string& problem);

}  // namespace cli
}  // namespace velmor
