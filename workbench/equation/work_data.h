#pragma once
// The working data set: every data row run through the X and Y transposes,
// with its weight, and the ranges of the result. Rebuilt by each task that
// uses the data, so it always reflects the current data and transposes.

#include "workbench/state/workbench.h"

namespace velmor {

// Rebuilds WorkX, WorkY, WorkW, WorkCount and the ranges from the DataSet.
// When the weights sum to 0 or less every WorkW becomes 1.0.
void PrepareWorkData(Workbench& wb);

// Stable insertion sort of the working points by ascending WorkX.
void SortWorkData(Workbench& wb);

// The X and Y transposes of DataSet row i (independent and dependent
// column), for the spreadsheet's transposed columns.
double TransposedX(Workbench& wb, int i);
double TransposedY(Workbench& wb, int i);

}  // namespace velmor
