#pragma once
// The Insert or Delete a Data Point menu that Left in the spreadsheet's
// first column opens over its lower screen.

#include "workbench/state/workbench.h"

namespace velmor {

// Inserts or deletes the point at index, or nothing after Esc. The caller
// redraws its screen afterwards.
void InsertOrDeleteMenu(Workbench& wb, int index);

}  // namespace velmor
