#pragma once
// The active equation's curves over the plot, inside the frame, and after
// an integration the shaded area under the curve.

namespace platform {
class GraphicsDevice;
}

namespace velmor {

struct Workbench;

// Each curve (Scaling.CurveCount of them, none without an active equation)
// sampled at 100 points over DataXmin..DataXmax and drawn in its own line
// style, clipped to the frame; then the integration shading when
// IntegrationDone. Samples that fail are left out and leave MathErrorFlag
// raised.
void DrawCurves(Workbench& wb, platform::GraphicsDevice& device);

// Vertical thick lines from the zero line to the curve at 51 points of the
// integration interval, in the frame's viewport.
void DrawIntegrationShading(Workbench& wb, platform::GraphicsDevice& device);

}  // namespace velmor
