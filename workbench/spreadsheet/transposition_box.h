#pragma once
// The DATA TRANSPOSITION box at the bottom right of the spreadsheet: the two
// transposes applied to the data.

#include "workbench/state/workbench.h"

namespace velmor {

void DrawTranspositionBox(Workbench& wb);

}  // namespace velmor
