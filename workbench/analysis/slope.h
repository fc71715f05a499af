#pragma once
// The slope dy/dx of the active equation, by a central difference.

namespace velmor {

struct Workbench;

// The derivative estimate of the active equation at x: a central difference
// over a step of 0.001 x (1e-6 at x = 0; negative for negative x).
double Slope(Workbench& wb, double x);

}  // namespace velmor
