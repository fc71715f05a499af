#pragma once
// The plot screen: after any command that asked for it, the data and the
// active equation's curves on the graphics screen until a key is pressed,
// then back to the text screen.

namespace velmor {

struct Workbench;

// The one-time graphics start: on failure the "Graphics Error: " line with
// the device's message and "Program aborted..." on the text screen, and no
// graphics for the rest of the run.
void InitGraphics(Workbench& wb);

// Draws the plot when PlotRequest is set, waits for a key (F10 prints the
// graphics screen), returns to the text screen and clears PlotRequest;
// then reports logarithms of numbers <= 0 and illegal powers. Without
// graphics it shows the driver notice instead.
void PlotGraph(Workbench& wb);

}  // namespace velmor
