#pragma once
// From axis values to pixels: the frame of the last layout spans the axis
// ranges of the plot's scaling (log10 units on a logarithmic axis).

namespace velmor {

struct PlotLayout;
struct PlotScaling;

// Pixel coordinates far outside the screen are pulled in to this.
constexpr int kPixelLimit = 20000;

// v rounded to the nearest whole number, within -20000..20000.
int ToPixel(double v);

// Pixel column and row of an axis position inside the plot viewport of the
// layout (the frame's top-left corner is 0, 0), over the scaling's axes.
// The divisions are guarded: an empty axis range raises math_error.
int FrameColumn(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double x);
int FrameRow(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double y);

// The same on the whole screen.
int ScreenColumn(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double x);
int ScreenRow(const PlotLayout& layout, const PlotScaling& scaling, bool& math_error, double y);

}  // namespace velmor
