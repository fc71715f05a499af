#pragma once
// Where the ticks of an axis stand between its two ends: for the tick
// labels and for the grid lines.

#include <vector>

namespace velmor {

struct PlotScaling;
struct PlotSettings;

// One axis of the plot's scaling: ends in axis units (log10 on a
// logarithmic axis), the step in values, the number of intervals.
struct AxisView {
  double min = 0.0;
  double max = 1.0;
  double step = 1.0;
  int ticks = 1;
  bool log = false;
  bool linear_steps = true;
};

// The X and Y axes of the plot's scaling, logarithmic as the settings say.
AxisView XAxisView(const PlotScaling& scaling, const PlotSettings& plot);
AxisView YAxisView(const PlotScaling& scaling, const PlotSettings& plot);

struct Tick {
  double value;     // what the label says
  double position;  // where it stands, in axis units
};

// The ticks k = 1 .. ticks - 1: min + k step on a linear axis; the linear
// steps from 10^min on a logarithmic axis with linear steps; the decades
// 10^min 10^k on a decade axis.
std::vector<Tick> IntermediateTicks(const AxisView& axis);

// Where grid lines stand: at the intermediate ticks, except that a decade
// axis of at most 10 decades has a line at 2, 3, ..., 10 times the start of
// every decade (the lines at the ends excluded).
std::vector<double> GridPositions(const AxisView& axis);

// The value at an axis end (10 to the power of it on a logarithmic axis).
double EndValue(const AxisView& axis, double end);

}  // namespace velmor
