#pragma once
// The DATA ENTRY AND EDITING screen: the user types, corrects, inserts and
// deletes data points in a table that also shows each point's weighting
// factor and, read-only, its transposed X and Y.

#include "workbench/state/workbench.h"

namespace velmor {

// Runs the editor until Esc or the options' "Main Menu". Every accepted
// entry, insertion and deletion changes the DataSet at once.
void SpreadsheetEditor(Workbench& wb);

}  // namespace velmor
