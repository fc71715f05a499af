/*
 * Writes text cell by cell and clears rectangles through a temporary window, with the full screen
 * as the window again afterwards.
 */
#include "workbench/spreadsheet/screen_cells.h"

#include <cstdint>
#include <string>

namespace velmor {

void PutText(Toolkit& ui, int column, int row, const std::string& text) {
  auto& s = ui.Screen();
  ui.FullScreen();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int c = column + static_cast<int>(k);
    if (c > 80) break;
    // Cells left of column 1 are skipped, not shifted.
    if (c >= 1) s.Poke(c, row, static_cast<std::uint8_t>(text[k]));
  }
}

void FillArea(Toolkit& ui, int left, int top, int right, int bottom) {
  ui.Screen().SetWindow(left, top, right, bottom);
  ui.Screen().ClearWindow();
  ui.FullScreen();
}

void ClearLowerScreen(Toolkit& ui, const std::string& banner) {
  ui.ReverseColours();
  FillArea(ui, 1, 12, 80, 12);
  // A banner of 27 characters starts at column 27; one longer than 81 would start below 1 and is
  // moved to 1.
  const int column = (80 - static_cast<int>(banner.size())) / 2 + 1;
  PutText(ui, column < 1 ? 1 : column, 12, banner);
  ui.NormalColours();
  FillArea(ui, 1, 13, 80, 25);
}

}  // namespace velmor
