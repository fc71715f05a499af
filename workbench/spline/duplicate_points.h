#pragma once
// Points of the working data set that share one X value. A spline passes
// through one ordinate per abscissa, so such points are folded into one
// before a spline is built.

#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor {

// Folds the working points with equal WorkX (exact comparison; the working
// set must be sorted by WorkX) into one, in place, by DuplicateOption: the
// highest Y, the lowest, or the average of the run (its sum guarded:
// MathErrorFlag). The kept point keeps its X and its weight; the others are
// removed.
void MergeEqualX(const SplineSettings& settings, WorkData& work, EvaluationFlags& flags);

}  // namespace velmor
