/*
 * Resets which candidate rows are drawn and how many.
 */
#include "workbench/fitting/display_pointers.h"

#include "workbench/state/workbench.h"

namespace velmor {

void ResetDisplayPointers(Workbench& wb) {
  for (int k = 1; k <= 4; ++k) wb.EquationPointer[k] = k;
  // Raised before it is capped: the other order would show one curve from an empty table.
  if (wb.DisplayCurveCount < 1) wb.DisplayCurveCount = 1;
  if (wb.DisplayCurveCount > wb.CandidateCount) wb.DisplayCurveCount = wb.CandidateCount;
}

}  // namespace velmor
