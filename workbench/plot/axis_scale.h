#pragma once
// One axis made nice: rounded ends, a tick step of 1, 2, 2.5 or 5 times a
// power of ten, the number of tick intervals and the format of the tick
// labels. A logarithmic axis over a wide spread gets whole decades instead.

namespace velmor {

struct AxisScaleResult {
  double step = 1.0;  // in axis values, never log10
  double min = 0.0;   // axis ends as values (not yet log10)
  double max = 1.0;
  int ticks = 1;  // number of tick intervals
  int label_width = 1;
  int label_decimals = 0;  // -1: scientific notation
  bool linear_steps = true;
};

// lo and hi in either order. A logarithmic axis whose rounded minimum would
// be <= 0 switches to decades; taking the logarithms of lo and hi then may
// raise math_error (for values <= 0).
AxisScaleResult AxisScale(double lo, double hi, bool log, bool& math_error);

}  // namespace velmor
