/*
 * Turns the stored scaling of an axis into tick and grid-line positions. An AxisView bundles one
 * axis's ends, step and interval count; IntermediateTicks walks the inner ticks, and GridPositions
 * reuses them unless it subdivides decades. Positions are in axis units, log10 on a logarithmic
 * axis, while tick values stay plain numbers.
 */
#include "workbench/plot/axis_ticks.h"

#include <cmath>

#include "workbench/plot/axis_arithmetic.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

constexpr int kSubdividedDecades = 10;

}  // namespace

AxisView XAxisView(const PlotScaling& s, const PlotSettings& plot) {
  return {s.AxisXmin, s.AxisXmax, s.Xstep, s.XtickCount, plot.XaxisLog, s.XlogLinearSteps};
}

AxisView YAxisView(const PlotScaling& s, const PlotSettings& plot) {
  return {s.AxisYmin, s.AxisYmax, s.Ystep, s.YtickCount, plot.YaxisLog, s.YlogLinearSteps};
}

double EndValue(const AxisView& axis, double end) {
  return axis.log ? std::pow(10.0, end) : end;
}

std::vector<Tick> IntermediateTicks(const AxisView& axis) {
  std::vector<Tick> ticks;
  bool unused_flag = false;
  for (int k = 1; k < axis.ticks; ++k) {
    if (!axis.log) {
      const double v = axis.min + k * axis.step;
      ticks.push_back({v, v});
    } else if (axis.linear_steps) {
      // axis.min is a log10 here but the step is in values, so the sum is formed in values: min 0
      // and step 20 put k = 1 at 21, position 1.32.
      const double v = std::pow(10.0, axis.min) + k * axis.step;
      ticks.push_back({v, PlotLog10(v, unused_flag)});
    } else {
      const double v = std::pow(10.0, axis.min) * std::pow(10.0, k);
      ticks.push_back({v, PlotLog10(v, unused_flag)});
    }
  }
  return ticks;
}

std::vector<double> GridPositions(const AxisView& axis) {
  std::vector<double> positions;
  if (axis.log && !axis.linear_steps && axis.ticks <= kSubdividedDecades) {
    for (int decade = 0; decade < axis.ticks; ++decade) {
      for (int m = 2; m <= 10; ++m) {
        const double p = axis.min + decade + std::log10(m);
        // m = 10 in the last decade falls on the upper end; the 1e-9 margin drops it despite
        // rounding.
        if (p < axis.max - 1e-9) positions.push_back(p);
      }
    }
    return positions;
  }
  for (const Tick& tick : IntermediateTicks(axis)) positions.push_back(tick.position);
  return positions;
}

}  // namespace velmor
