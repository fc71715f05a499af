#pragma once
// The SpreadSheet Display Formats menus: decimal places (0 to 6) or the
// floating E format for each numeric column, or for all four at once.

#include "workbench/state/workbench.h"

namespace velmor {

// Repeats the column menu until Esc; each choice of a format sets
// SetDecimalPoints, which ends the editor's automatic E formats.
void DisplayFormatsMenu(Workbench& wb);

}  // namespace velmor
