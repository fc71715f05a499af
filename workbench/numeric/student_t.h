#pragma once
// Student's t distribution, for the confidence intervals of fitted
// coefficients (the command line's figures), from Boost.Math.

namespace velmor {

// P(T <= t) for T with `df` degrees of freedom (df >= 1).
double StudentTCdf(double t, int df);

// The t with P(T <= t) = p, for 0 < p < 1 and df >= 1; NaN otherwise.
double StudentTQuantile(double p, int df);

}  // namespace velmor
