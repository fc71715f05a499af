#pragma once
// One spline build from the data: the working data set, the merge of equal
// X values, the chosen kind and the active-equation flags.

#include "workbench/spline/spline_kind.h"

namespace velmor {

struct Workbench;

// Discards the current spline and readies the working data for a new one:
// prepared through the transposes, sorted by X, equal X values merged, and
// the knot count set to the points that remain.
void PrepareSplineData(Workbench& wb);

// Fits a kind of spline to data
// readied by PrepareSplineData and records its knots. Afterwards NoEquation
// is the opposite of SplineReady, so a failed fit leaves no active equation.
// False when the data have fewer points than the kind takes
// (LeastSplinePoints).
bool FitPreparedSpline(Workbench& wb, SplineKind kind);

// Discards the current spline and builds a kind of spline from the data through the transposes,
// with the " Working " box shown meanwhile, and the FATAL ERROR notice when the data have too few
// points for the kind. Afterwards NoEquation is the opposite of SplineReady, so a failed build
// leaves no active equation.
void BuildSpline(Workbench& wb, SplineKind kind);

}  // namespace velmor
