#pragma once
// Sampled points of a curve on their way to the screen.

#include <array>

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct EvaluationFlags;
struct PlotLayout;
struct PlotSettings;

struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
  bool valid = false;
};

constexpr int kCurvePoints = 100;
using CurvePoints = std::array<CurvePoint, kCurvePoints>;

// For the first n points, on each logarithmic axis of the plot: a value
// <= 0 sets the layout's LogError and makes the point invalid; the value
// becomes its log10.
void LogTransform(const PlotSettings& plot, PlotLayout& layout, CurvePoints& points, int n);

// The active equation (candidate row `row` for a linear combination) at n
// evenly spaced x from lo to hi; a sample whose evaluation raised
// MathErrorFlag is invalid. MathErrorFlag ends raised when it was on entry
// or when any sample failed.
void SampleCurve(const ActiveEquation& active, EvaluationFlags& flags, int row, double lo,
                 double hi, int n, CurvePoints& points);

}  // namespace velmor
