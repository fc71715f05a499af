#pragma once
// One spline build from the data on the screen: BuildSplineFromData with
// the " Working " box shown meanwhile and the notice for too few points.

#include "workbench/spline/spline_kind.h"

namespace velmor {

struct Workbench;

// Discards the current spline and builds a kind of spline from the data through the transposes,
// with the " Working " box shown meanwhile, and the FATAL ERROR notice when the data have too few
// points for the kind. Afterwards NoEquation is the opposite of SplineReady, so a failed build
// leaves no active equation.
void BuildSpline(Workbench& wb, SplineKind kind);

}  // namespace velmor
