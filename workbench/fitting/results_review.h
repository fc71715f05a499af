#pragma once
// CURVE FIT RESULTS: the ranked candidate table ten rows to a page with each
// row's correlation figure, the chosen display curves, and the menu that
// pages, edits the display curves or asks for the plot.

namespace velmor {

struct Workbench;

// Runs until "<esc> Exit", Esc or "Display Plot" (which sets PlotRequest).
void ReviewResults(Workbench& wb);

}  // namespace velmor
