#pragma once
// The value of the built spline at any x.

namespace velmor {

struct Workbench;

// y of the spline at x. Inside the knots the interval that holds x is used (a
// knot belongs to the interval on its left); outside them the first or last
// interval's polynomial is extended. A tensioned spline is blended with the
// straight segment: tension 0 gives the cubic, 1 the straight line.
// OutsideDataRange tells afterwards whether x lay outside the working X
// range. Products and quotients are guarded (MathErrorFlag).
double EvaluateSpline(Workbench& wb, double x);

}  // namespace velmor
