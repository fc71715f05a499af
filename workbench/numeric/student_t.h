#pragma once
// Student's t distribution, for the confidence intervals of fitted
// coefficients.

namespace velmor {

// P(T <= t) for T with `df` degrees of freedom (df >= 1).
double StudentTCdf(double t, int df);

// The t with P(T <= t) = p, for 0 < p < 1 and df >= 1; accurate to about
// 1e-12 relative.
double StudentTQuantile(double p, int df);

}  // namespace velmor
