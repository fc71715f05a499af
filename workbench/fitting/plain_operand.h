#pragma once
// Values of moderate size, none 0: a product or quotient of at most five of
// them lies far inside the direct range of the guarded operations
// (1e-50..1e50), so that each guarded operation among them gives the plain
// one, bit for bit, and raises no flag. A loop whose values of a point are
// all plain takes the plain operations there, without a test before each.

#include <cmath>

namespace velmor {

constexpr double kPlainLow = 1e-9;
constexpr double kPlainHigh = 1e9;

inline bool PlainOperand(double v) {
  const double m = std::fabs(v);
  return m >= kPlainLow && m <= kPlainHigh;
}

}  // namespace velmor
