#pragma once
// The spreadsheet's one-line entry editor: like a field, but the arrow keys
// end it too, so that the cursor can move on from the cell at once.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// How the cell editor ended.
enum CellExit : int {
  kCellEscape = 0,  // Esc (the text is then empty)
  kCellRight = 1,   // Enter or Right
  kCellLeft = 2,
  kCellUp = 3,
  kCellDown = 4,
};

// Edits text at the cursor position, starting with the cursor after the
// text, with at most maximum characters; returns the exit code.
int CellEditor(Toolkit& ui, std::string& text, int maximum);

}  // namespace velmor
