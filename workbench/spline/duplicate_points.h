#pragma once
// Points of the working data set that share one X value. A spline passes
// through one ordinate per abscissa, so such points are folded into one
// before a spline is built.

namespace velmor {

struct Workbench;

// Folds the working points with equal WorkX (exact comparison; the working
// set must be sorted by WorkX) into one, in place, by DuplicateOption:
// 0 keeps the highest Y, 1 the lowest, 2 the average of the run. The kept
// point keeps its X and its weight; the others are removed.
void MergeEqualX(Workbench& wb);

}  // namespace velmor
