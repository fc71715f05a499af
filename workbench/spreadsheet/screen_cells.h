#pragma once
// Writing the spreadsheet's fixed layout: texts and filled areas at absolute
// screen cells, which never move the cursor or scroll the screen.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// The text from column, row in the current colours, cut at column 80.
void PutText(Toolkit& ui, int column, int row, const std::string& text);
// Blanks columns left..right of rows top..bottom in the current colours;
// afterwards the window is the full screen.
void FillArea(Toolkit& ui, int left, int top, int right, int bottom);
// Row 12 in reverse colours with banner centred, rows 13 to 25 cleared in
// normal colours: the place of the spreadsheet's menus.
void ClearLowerScreen(Toolkit& ui, const std::string& banner);

}  // namespace velmor
