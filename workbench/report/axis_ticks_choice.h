#pragma once
// Where the ticks of a report plot's axis stand and what they read: steps of
// 1, 2 or 5 times a power of ten on a linear axis, about as many as asked
// for; whole decades on a logarithmic one of three decades or more (1, 2 and 5
// times the powers of ten on a shorter one, and a linear choice on an axis
// shorter than one decade).

#include <string>
#include <vector>

namespace velmor::report {

struct AxisTick {
  double value = 0.0;
  std::string label;  // empty for a minor tick
};

struct AxisTicks {
  // The axis ends: the data range with a little room on both sides.
  double low = 0.0;
  double high = 1.0;
  bool log = false;
  std::vector<AxisTick> ticks;  // labelled (major) and minor, low to high
};

// The ticks of a linear axis over the values low..high (either order),
// about `wanted` labelled ones. A range without width gets some around its
// value. pad is the room left on each side as a share of the range.
AxisTicks LinearTicks(double low, double high, int wanted, double pad = 0.04);

// The ticks of a logarithmic axis over low..high, both above 0; pad is the
// room on each side as a share of the range's decades.
AxisTicks LogTicks(double low, double high, int wanted, double pad = 0.04);

// The step of 1, 2 or 5 times a power of ten nearest to span / wanted.
double NiceStep(double span, int wanted);

// A tick value as a person writes it for ticks a step apart: as many
// decimals as the step needs, "−" for minus; values of 10^5 or more, or
// below 10^-3 (other than 0), as a mantissa times a power of ten
// ("2.5×10⁶").
std::string TickLabel(double value, double step);

// 10 to the power k, as "10⁻³", "1", "10", "10²"...
std::string DecadeLabel(int k);

}  // namespace velmor::report
