#pragma once
// The room the tick labels of an axis need, for the plot's margins.

namespace platform {
class GraphicsDevice;
}

namespace velmor {

struct LabelExtent {
  int height = 0;
  int width = 0;
};

// The largest height and width of the labels from a to b (either order)
// in steps of |step| (0 counts as 1), in the device's current text style.
// On a logarithmic axis only the two ends are measured. A step too small to
// move on from a value ends the walk there.
LabelExtent MeasureTickLabels(const platform::GraphicsDevice& device, double a, double b,
                              double step, int width, int decimals, bool log);

}  // namespace velmor
