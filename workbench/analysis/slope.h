#pragma once
// The slope dy/dx of the active equation, by a central difference.

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct EvaluationFlags;

// The derivative estimate of the active equation (candidate row `row` of a
// linear combination) at x: a central difference over a step of 0.001 x
// (1e-6 at x = 0; negative for negative x).
double Slope(const ActiveEquation& active, EvaluationFlags& flags, int row, double x);

}  // namespace velmor
