#pragma once
// From a data value to a position on the page along one axis, linear or
// logarithmic: the axis ends low..high land on page positions from..to (to
// may be below from, as a Y axis runs up the page).

#include <cmath>

namespace velmor::report {

struct PageAxis {
  double low = 0.0;
  double high = 1.0;
  double from = 0.0;
  double to = 1.0;
  bool log = false;

  // The page position of v; NaN for v <= 0 on a logarithmic axis.
  double Map(double v) const {
    if (log) {
      if (!(v > 0.0)) return NAN;
      return from +
             (to - from) * (std::log10(v) - std::log10(low)) / (std::log10(high) - std::log10(low));
    }
    return from + (to - from) * (v - low) / (high - low);
  }
  // Whether v lies on the axis (ends included).
  bool Holds(double v) const {
    const double lo = low < high ? low : high;
    const double hi = low < high ? high : low;
    return v >= lo - (hi - lo) * 1e-9 && v <= hi + (hi - lo) * 1e-9 && (!log || v > 0.0);
  }
};

}  // namespace velmor::report
