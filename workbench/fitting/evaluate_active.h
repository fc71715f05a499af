#pragma once
// The value of the active equation, whatever its kind.

namespace velmor {

struct Workbench;

// y of the active equation at x: candidate row `row` for a linear
// combination (EquationPointer[1] is the active one; display curves pass
// their own rows), the user equation with its constants, or the spline.
// Clears OutsideDataRange, which only a spline sets again. Illegal
// arithmetic raises MathErrorFlag.
double EvaluateActive(Workbench& wb, int row, double x);

}  // namespace velmor
