#include "workbench/equation/constants_display.h"

#include <cstddef>
#include <string>
#include <vector>

#include "workbench/equation/constants_text.h"
#include "workbench/equation/user_fit_page.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// The cursor the box hangs from; its title runs on row 11 from column 6, so
// the iteration number starts at column 31.
constexpr int kCursorColumn = 3, kCursorRow = 9;
constexpr int kNumberColumn = 31, kTitleRow = 11;
// Where the values stand (item k on row kFirstItemRow + k), and the last
// column inside the frame of the box as its title sizes it.
constexpr int kValueColumn = 14, kFirstItemRow = 12, kLastInnerColumn = 45;

}  // namespace

void ShowConstants(Workbench& wb, std::int32_t iteration) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.FullScreen();
  const std::vector<ConstantLine> lines = ConstantLines(wb, wb.Pattern, !EquationsGroupInput(wb));

  if (iteration > 1) {
    int row = kFirstItemRow;
    for (const ConstantLine& line : lines) {
      std::string text = line.value;
      text.resize(kLastInnerColumn - kValueColumn + 1, ' ');
      s.GotoXY(kValueColumn, ++row);
      s.Write(text);
    }
    s.GotoXY(kNumberColumn, kTitleRow);
    s.Write(std::to_string(iteration));
    return;
  }

  // An equation without constants shows an empty box.
  ui.MenuText[1].clear();
  ui.MenuValue[1].clear();
  std::vector<std::string> names;
  for (const ConstantLine& line : lines) names.push_back(line.name);
  ui.FillMenu(EquationsGroupInput(wb)
                  ? "Constants in Equation"
                  : "Constants at Iteration # " + std::to_string(iteration) + std::string(13, ' '),
              names);
  for (int k = 1; k <= ui.MenuCount; ++k)
    ui.MenuValue[k] = lines[static_cast<std::size_t>(k - 1)].value;
  ui.MenuHasValues = true;
  s.GotoXY(kCursorColumn, kCursorRow);
  ui.DrawMenuBox(kFrameSingle);
  ui.MenuHasValues = false;
  ui.FullScreen();
}

}  // namespace velmor
