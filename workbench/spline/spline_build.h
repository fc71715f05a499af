#pragma once
// One spline build from the data: the working data set, the merge of equal
// X values, the chosen kind and the active-equation flags.

#include "workbench/spline/spline_kind.h"
#include "workbench/state/data_table.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {

struct Workbench;

// Discards the current spline (SplineReady, TensionedSpline) and readies
// the working data for a new one: prepared from the table through the
// equation's transposes, sorted by X, equal X values merged by the
// settings' rule, and the knot count set to the points that remain.
void PrepareSplineData(const DataTable& table, const SplineSettings& settings, WorkData& work,
                       SplineTables& tables, EquationState& equation, EvaluationFlags& flags);

// Fits a kind of spline to data readied by PrepareSplineData (or to any
// working data set of strictly ascending X) and records its knots. Afterwards NoEquation is the
// opposite of SplineReady, so a failed fit leaves no active equation. False when the data have
// fewer points than the kind takes (LeastSplinePoints).
bool FitPreparedSpline(const WorkData& work, SplineTables& tables, EquationState& equation,
                       EvaluationFlags& flags, SplineKind kind);

// Discards the current spline and builds a kind of spline from the data through the transposes,
// with the " Working " box shown meanwhile, and the FATAL ERROR notice when the data have too few
// points for the kind. Afterwards NoEquation is the opposite of SplineReady, so a failed build
// leaves no active equation.
void BuildSpline(Workbench& wb, SplineKind kind);

}  // namespace velmor
