#pragma once
// The data points of the plot: a circle with its centre pixel for every
// working point inside the axis ranges.

namespace platform {
class GraphicsDevice;
}

namespace velmor {

struct Workbench;

// The automatic radius for a screen whose largest row is max_y (at least
// 5), or the user's PointSize.
int PointRadius(const Workbench& wb, int max_y);

// Draws the working data set (nothing without data). Points of weight 0
// get a circle 2 pixels smaller. A point whose logarithm fails is left out
// and leaves MathErrorFlag raised.
void DrawDataPoints(Workbench& wb, platform::GraphicsDevice& device);

}  // namespace velmor
