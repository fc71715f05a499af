#pragma once
// Building the spline tables from the working data set (x_i = WorkX[i],
// y_i = WorkY[i], i = 1..WorkCount, strictly ascending X). Each build writes
// SplineKnotY and the interval coefficients SplineB, SplineC, SplineD, sets
// SplineReady and makes the spline the active equation kind. With fewer
// points than the kind takes it builds nothing and returns false; the
// caller says so.

#include "workbench/spline/spline_kind.h"

namespace velmor {

struct Workbench;

// The fewest points a spline kind takes: 2 for point-to-point lines, 4 for
// the cubic kinds.
int LeastSplinePoints(SplineKind kind);

// Straight segments between consecutive points: at least 2 points.
bool PointToPointFit(Workbench& wb);
// The cubic spline whose third derivative is continuous at the second and at
// the next-to-last knot, so that one cubic spans the first two and the last
// two intervals (four points give the cubic through them): at least 4
// points.
bool CubicSplineFit(Workbench& wb);
// The cubic spline, evaluated blended with the straight segments by
// SplineTension: at least 4 points.
bool TensionedSplineFit(Workbench& wb);

}  // namespace velmor
