#include "workbench/spreadsheet/transposition_box.h"

#include <algorithm>
#include <string>

#include "workbench/screen/screen_names.h"
#include "workbench/spreadsheet/screen_cells.h"

namespace velmor {

namespace {

// The widest box the screen holds: columns 1 to 80.
constexpr int kWidestBox = 79;

}  // namespace

void DrawTranspositionBox(Workbench& wb) {
  auto& ui = wb.ui;
  const int longest =
      static_cast<int>(std::max(wb.XdataTranspose.size(), wb.YdataTranspose.size()));
  // Transposes too long for the screen are cut, with "~" to show the cut.
  const int w = std::min(kWidestBox, 9 + std::max(15, longest));
  ui.ReverseColours();
  FillArea(ui, 80 - w, 22, 80, 25);
  const std::string title = "DATA TRANSPOSITION";
  PutText(ui, 80 - w + (w + 1 - static_cast<int>(title.size())) / 2, 22, title);
  ui.NormalColours();
  const int left = 82 - w;
  const int inner = 78 - left + 1;
  FillArea(ui, left, 23, 78, 24);
  PutText(ui, left, 23, CutVisibly(" x = " + wb.XdataTranspose, inner));
  PutText(ui, left, 24, CutVisibly(" y = " + wb.YdataTranspose, inner));
}

}  // namespace velmor
