/*
 * Points the four display curves back at candidate rows 1 to 4 and limits their number to the rows
 * in use.
 */
#include "workbench/fitting/display_pointers.h"

#include "workbench/state/display_curves.h"

namespace velmor {

void ResetDisplayPointers(DisplayCurves& curves, int candidate_count) {
  for (int k = 1; k <= 4; ++k) curves.EquationPointer[k] = k;
  if (curves.DisplayCurveCount < 1) curves.DisplayCurveCount = 1;
  // Comes after the minimum of 1, so that an empty table still ends at 0.
  if (curves.DisplayCurveCount > candidate_count) curves.DisplayCurveCount = candidate_count;
}

}  // namespace velmor
