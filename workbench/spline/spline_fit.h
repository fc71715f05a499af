#pragma once
// Building the spline tables from the working data set (x_i = WorkX[i],
// y_i = WorkY[i], i = 1..WorkCount, strictly ascending X). Each build writes
// SplineKnotY and the interval coefficients SplineB, SplineC, SplineD, sets
// SplineReady and makes the spline the active equation kind. With too few
// (or too many) points it shows the FATAL ERROR notice and builds nothing.

namespace velmor {

struct Workbench;

// Straight segments between consecutive points: 2 to 200 points.
void PointToPointFit(Workbench& wb);
// The cubic spline whose third derivative is continuous at the second and at
// the next-to-last knot, so that one cubic spans the first two and the last
// two intervals (four points give the cubic through them): 4 to 200 points.
void CubicSplineFit(Workbench& wb);
// The cubic spline, evaluated blended with the straight segments by
// SplineTension: 4 to 200 points.
void TensionedSplineFit(Workbench& wb);

}  // namespace velmor
