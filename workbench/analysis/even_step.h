#pragma once
// Spacing of x values between two limits that may lie so far apart that their
// difference, or their sum, is beyond the range of doubles.

namespace velmor {

// (b - a) / n; when b - a overflows, b / n - a / n, the same step in range.
double EvenStep(double a, double b, int n);

// (a + b) / 2; when a + b overflows, a / 2 + b / 2.
double Midpoint(double a, double b);

}  // namespace velmor
