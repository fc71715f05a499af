#pragma once
// The SPREADSHEET OPTIONS menu that a function key opens over the
// spreadsheet's lower screen.

#include "workbench/state/workbench.h"

namespace velmor {

// Runs the chosen option for the point at index; "Main Menu" sets
// ExitToMainMenu. The caller redraws its screen afterwards.
void SpreadsheetOptions(Workbench& wb, int index);

}  // namespace velmor
