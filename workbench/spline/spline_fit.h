#pragma once
// Building the spline tables from the working data set (x_i = WorkX[i],
// y_i = WorkY[i], i = 1..WorkCount, strictly ascending X). Each build writes
// SplineKnotY and the interval coefficients SplineB, SplineC, SplineD (the
// tables grow to the points), sets SplineReady and makes the spline the
// active equation kind; guarded arithmetic raises MathErrorFlag. With fewer
// points than the kind takes it builds nothing and returns false; the
// caller says so.

#include "workbench/spline/spline_kind.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {

// The fewest points a spline kind takes: 2 for point-to-point lines, 4 for
// the cubic kinds.
int LeastSplinePoints(SplineKind kind);

// Straight segments between consecutive points: at least 2 points.
bool PointToPointFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                     EvaluationFlags& flags);
// The cubic spline whose third derivative is continuous at the second and at
// the next-to-last knot, so that one cubic spans the first two and the last
// two intervals (four points give the cubic through them): at least 4
// points.
bool CubicSplineFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                    EvaluationFlags& flags);
// The cubic spline, marked TensionedSpline: it is evaluated blended with the
// straight segments by SplineTension. At least 4 points.
bool TensionedSplineFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                        EvaluationFlags& flags);

}  // namespace velmor
