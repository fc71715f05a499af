#pragma once
// The Name X or Y Data menu: the names of the two data columns and the two
// plot axis labels.

#include "workbench/state/workbench.h"

namespace velmor {

// Where the naming menu was opened from.
enum class NameMenuFrom {
  kEditor,   // Up on the first point: the lower screen is cleared for it
  kOptions,  // the SPREADSHEET OPTIONS menu
};

// Repeats the menu until "<esc> Exit" or Esc, starting with the highlight on
// item first (1 "X", 2 "Y"). The caller redraws its screen afterwards.
void NameMenu(Workbench& wb, int first, NameMenuFrom from);

}  // namespace velmor
