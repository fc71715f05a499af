#pragma once
// Simpson's 1/3 rule over the active equation.

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct EvaluationFlags;

// The integral of the active equation (candidate row `row` of a linear
// combination) from lower to upper over `panels`
// panels of width (upper - lower) / panels, which is left in `width`. Each
// panel [a, b] with midpoint m adds (width / 6)(f(a) + 4 f(m) + f(b)); the
// equation is evaluated 3 * panels times. An area beyond the range of doubles
// is ±1e100 with MathErrorFlag raised.
double SimpsonIntegral(const ActiveEquation& active, EvaluationFlags& flags, int row, double lower,
                       double upper, int panels, double& width);

}  // namespace velmor
