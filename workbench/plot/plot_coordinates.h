#pragma once
// From axis values to pixels: the frame of the last layout spans the axis
// ranges of the plot's scaling (log10 units on a logarithmic axis).

namespace velmor {

struct Workbench;

// Pixel coordinates far outside the screen are pulled in to this.
constexpr int kPixelLimit = 20000;

// v rounded to the nearest whole number, within -20000..20000.
int ToPixel(double v);

// Pixel column and row of an axis position inside the plot viewport (the
// frame's top-left corner is 0, 0). The divisions are guarded: an empty
// axis range raises MathErrorFlag.
int FrameColumn(Workbench& wb, double x);
int FrameRow(Workbench& wb, double y);

// The same on the whole screen.
int ScreenColumn(Workbench& wb, double x);
int ScreenRow(Workbench& wb, double y);

}  // namespace velmor
