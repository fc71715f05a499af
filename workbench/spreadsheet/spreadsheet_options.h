#pragma once
// The menus the spreadsheet editor opens over its lower screen: SPREADSHEET
// OPTIONS (a function key) and Insert or Delete a Data Point (Left in the
// first column).

#include "workbench/core/workbench.h"

namespace velmor {

// Runs the chosen option for the point at index; "Main Menu" sets
// ExitToMainMenu. The caller redraws its screen afterwards.
void SpreadsheetOptions(Workbench& wb, int index);

// Inserts or deletes the point at index, or nothing after Esc.
void InsertOrDeleteMenu(Workbench& wb, int index);

}  // namespace velmor
