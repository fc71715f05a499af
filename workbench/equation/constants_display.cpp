#include "workbench/equation/constants_display.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/text/number_reader.h"
#include "workbench/equation/user_fit_page.h"
#include "workbench/numeric/guarded.h"
#include "workbench/numeric/number_format.h"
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
constexpr double kLargestRatio = 1e9;

std::string ValueText(const Workbench& wb, int k, int constant) {
  const double value = wb.UserConstant[static_cast<std::size_t>(constant)];
  std::string text = NumberText(value);
  platform::StripLeadingSpaces(text);
  if (!EquationsGroupInput(wb)) text += " +/- " + RelativeStepText(wb.Pattern.FitStep[k], value);
  return text;
}

}  // namespace

std::string RelativeStepText(double step, double constant) {
  // A figure on the screen: a constant at 0 is no arithmetic error of the
  // equation, so it does not reach the math error notice.
  bool display_only = false;
  double r = std::fabs(GuardedDivide(100000.0 * step, constant, display_only));
  if (r > kLargestRatio) r = kLargestRatio;
  r = std::round(r) / 100.0;
  std::string text = NumberText(r);
  platform::StripLeadingSpaces(text);
  return text.substr(0, 6) + "%";
}

void ShowConstants(Workbench& wb, std::int32_t iteration) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.FullScreen();

  if (iteration > 1) {
    int k = 0;
    for (int c = 0; c < kConstants; ++c) {
      if (!wb.ConstantUsed[static_cast<std::size_t>(c)]) continue;
      ++k;
      std::string text = ValueText(wb, k, c);
      text.resize(kLastInnerColumn - kValueColumn + 1, ' ');
      s.GotoXY(kValueColumn, kFirstItemRow + k);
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
  std::vector<std::string> values;
  for (int c = 0; c < kConstants; ++c) {
    if (!wb.ConstantUsed[static_cast<std::size_t>(c)]) continue;
    names.push_back("c" + std::to_string(c));
    values.push_back(ValueText(wb, static_cast<int>(names.size()), c));
  }
  ui.FillMenu(EquationsGroupInput(wb)
                  ? "Constants in Equation"
                  : "Constants at Iteration # " + std::to_string(iteration) + std::string(13, ' '),
              names);
  for (int k = 1; k <= ui.MenuCount; ++k) ui.MenuValue[k] = values[static_cast<std::size_t>(k - 1)];
  ui.MenuHasValues = true;
  s.GotoXY(kCursorColumn, kCursorRow);
  ui.DrawMenuBox(kFrameSingle);
  ui.MenuHasValues = false;
  ui.FullScreen();
}

}  // namespace velmor
