#pragma once
// The value of the built spline at any x.

#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {

// y of the spline at x. Inside the knots the interval that holds x is used (a
// knot belongs to the interval on its left); outside them the first or last
// interval's polynomial is extended. A tensioned spline is blended with the
// straight segment: tension 0 gives the cubic, 1 the straight line.
// OutsideDataRange tells afterwards whether x lay outside the working X
// range. Products and quotients are guarded (MathErrorFlag).
double EvaluateSpline(const SplineTables& tables, const SplineSettings& settings,
                      const WorkData& work, EvaluationFlags& flags, double x);

}  // namespace velmor
