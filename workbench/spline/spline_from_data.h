#pragma once
// One spline build from the data, without a screen: the working data set,
// the merge of equal X values, the chosen kind and the active-equation
// flags.

#include "workbench/spline/spline_kind.h"
#include "workbench/state/data_table.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {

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

// What a build came to: whether the spline is ready, the points of distinct
// X it had and the fewest the kind takes.
struct SplineBuild {
  bool ready = false;
  int points = 0;
  int least = 0;
  bool TooFewPoints() const { return !ready && points < least; }
};

// PrepareSplineData, then FitPreparedSpline.
SplineBuild BuildSplineFromData(const DataTable& table, const SplineSettings& settings,
                                WorkData& work, SplineTables& tables, EquationState& equation,
                                EvaluationFlags& flags, SplineKind kind);

}  // namespace velmor
