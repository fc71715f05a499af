#pragma once
// The plot set-up menus of the Graphics group: scales, grid, ranges and
// point size ("Axes"), titles, labels and the date ("Labels"). Both stay
// open showing the changed values until left; "Display Graph", from any
// level, leaves them and asks the main loop for the plot.

namespace velmor {

struct Workbench;

void ModifyPlotAxes(Workbench& wb);
void ModifyPlotLabels(Workbench& wb);

// PlotRequest := 1, unless there is neither data nor an equation.
void DisplayGraph(Workbench& wb);

}  // namespace velmor
