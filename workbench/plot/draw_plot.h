#pragma once
// The plot of a workbench drawn onto a graphics device, without showing it:
// for the plot screen and for writing a picture of the plot without a
// terminal.

namespace platform {
class GraphicsDevice;
}

namespace velmor {

struct Workbench;

// The working data set rebuilt, the axes scaled and the result subtitle
// chosen (MathErrorFlag cleared first; scaling and drawing may raise it,
// and LogError). False, with nothing done past the data set, when there is
// neither data nor an equation nor a curve to draw.
bool PreparePlot(Workbench& wb);

// Enters graphics mode on the device and draws frame, labels, data points
// and curves as prepared.
void DrawPreparedPlot(Workbench& wb, platform::GraphicsDevice& device);

// Both: true when a plot was drawn. LogError is cleared first.
bool DrawPlot(Workbench& wb, platform::GraphicsDevice& device);

}  // namespace velmor
