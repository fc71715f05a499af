#pragma once
// The SPLINE CURVE OPTIONS screen of the Curve Fitting Options menu.

namespace velmor {

struct Workbench;

// Lets the user pick a spline kind (and, for the tensioned kind, the
// tension) and the duplicate-point option, then builds the spline. On return
// SplineReady tells whether a spline was built.
void SplineOptions(Workbench& wb);

}  // namespace velmor
