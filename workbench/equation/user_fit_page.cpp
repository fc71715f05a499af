#include "workbench/equation/user_fit_page.h"

#include <algorithm>
#include <cstdint>

#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

constexpr int kBoxLeft = 3, kBoxTop = 3, kBoxRight = 78, kBoxBottom = 8;
// Inside the box: the label on its first row, the equation on the three
// rows below it (room for a whole 160-character text).
constexpr int kTextLeft = 8, kTextRight = 77, kTextTop = 5, kTextRows = 3;
constexpr int kCriterionRow = 9;

}  // namespace

bool EquationsGroupInput(const Workbench& wb) {
  return wb.MenuGroup == 'E';
}

void DrawUserFitPage(Workbench& wb, const std::string& title) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  s.GotoXY(1, 1);
  ui.CentreText(title);

  s.SetWindow(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  ui.DrawBox(kFrameSingle, false);
  ui.FullScreen();
  s.GotoXY(kBoxLeft + 1, kBoxTop + 1);
  s.Write(" Y =");
  // Placed cell by cell, so a long equation never scrolls the page.
  const int width = kTextRight - kTextLeft + 1;
  const int shown = std::min(static_cast<int>(wb.UserEquation.size()), width * kTextRows);
  for (int k = 0; k < shown; ++k)
    s.Poke(kTextLeft + k % width, kTextTop + k / width,
           static_cast<std::uint8_t>(wb.UserEquation[static_cast<std::size_t>(k)]));

  if (!EquationsGroupInput(wb)) {
    s.GotoXY(1, kCriterionRow);
    ui.CentreText(wb.FitCriteria ? "PERCENT ERROR is being used to fit above equation"
                                 : "TOTAL ERROR is being used to fit above equation");
  }
}

}  // namespace velmor
