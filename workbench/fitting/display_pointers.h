#pragma once
// The display curves: EquationPointer[1..DisplayCurveCount] name the
// candidate rows drawn on the plot, EquationPointer[1] the active one.

namespace velmor {

struct DisplayCurves;

// After a fit: the pointers name rows 1..4 again, so the best row is the
// active equation, and the number of curves stays within the rows in use
// (0 when the table is empty): candidate_count rows.
void ResetDisplayPointers(DisplayCurves& curves, int candidate_count);

}  // namespace velmor
