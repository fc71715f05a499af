#pragma once
// The small pieces of arithmetic the axis scaling is made of: rounding down
// to a tick step, the leading digits that choose the step, and the plot's
// logarithm.

#include <utility>

namespace velmor {

// The largest multiple of |step| that is <= x (0 when step is 0). Values
// closer to 0 than one step go to 0 from above and to -|step| from below.
double FloorToStep(double x, double step);

// First and second significant digit of x, each 0..9; (0, 0) for 0. Exact
// powers of ten from 10 upward give (9, 9).
std::pair<int, int> LeadingDigits(double x);

// log10 x for x > 0, else -100; raises nothing.
double SafeLog10(double x);

// log10 x for x > 0; otherwise -100 with math_error raised (never cleared).
double PlotLog10(double x, bool& math_error);

// |x - round(x)| < 1e-5.
bool IsNearInteger(double x);

}  // namespace velmor
