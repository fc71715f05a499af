#pragma once
// The plot's texts and frame: title, subtitle, axis labels, tick labels and
// the date, the margins they need, then the frame and its grid.

namespace platform {
class GraphicsDevice;
}

namespace velmor {

struct Workbench;

// Lays out the plot (wb.Layout) from the texts' extents and draws it all on
// the device, which must be in graphics mode with the whole screen as its
// viewport. The frame and grid are drawn only when there is data or an
// equation.
void DrawFrameAndLabels(Workbench& wb, platform::GraphicsDevice& device);

// The grid: at every intermediate tick, a dotted line across the frame
// with GridPattern on, else a short tick mark inward from both edges.
void DrawGrid(Workbench& wb, platform::GraphicsDevice& device);

}  // namespace velmor
