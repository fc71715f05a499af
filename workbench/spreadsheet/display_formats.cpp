/*
 * Runs two nested menus: the outer one lists each column with its current format, the inner one
 * picks a new format, which is written through a pointer to that column's setting in wb.Formats.
 * Both use the menu state in wb.ui, so the values shown beside the outer items are switched off
 * again after each run. Esc in the inner menu leads back to the outer one.
 */
#include "workbench/spreadsheet/display_formats.h"

#include <array>
#include <string>
#include <vector>

#include "workbench/spreadsheet/cell_format.h"
#include "workbench/spreadsheet/screen_cells.h"

namespace velmor {

namespace {

constexpr int kAllColumns = 5;

std::string FormatValue(int decimals) {
  if (decimals == kFloatingFormat) return "Floating Format";
  return std::to_string(decimals) + " decimal places";
}

// The chosen format: 0 to 6 decimals or kFloatingFormat; false after Esc.
bool ChooseFormat(Workbench& wb, const std::string& column_text, int& decimals) {
  auto& ui = wb.ui;
  ui.MenuHasValues = false;
  std::vector<std::string> lines;
  for (int n = 0; n <= 6; ++n) lines.push_back(std::to_string(n) + " decimal places");
  lines.push_back("Floating (E format)");
  // Drops the item's number, so "1) X data" gives the title "X data".
  ui.FillMenu(column_text.substr(3), lines);
  ui.FullScreen();
  ui.Screen().GotoXY(50, 17);
  int choice = 0;
  int position = 3;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  if (position == 0) return false;
  // Positions count from 1, so position 3 gives 2 decimals; the eighth line is the E format.
  decimals = position == 8 ? kFloatingFormat : position - 1;
  return true;
}

}  // namespace

void DisplayFormatsMenu(Workbench& wb) {
  auto& ui = wb.ui;
  auto& f = wb.Formats;
  // In menu order; the null fifth slot stands for "All columns" and must not be dereferenced.
  const std::array<int*, 5> settings{&f.XdataDecimalP, &f.YdataDecimalP, &f.XtranDecimalP,
                                     &f.YtranDecimalP, nullptr};
  int position = 1;
  for (;;) {
    ui.NormalColours();
    FillArea(ui, 1, 13, 80, 25);
    ui.FillMenu("SpreadSheet Display Formats",
                {"1) X data", "2) Y data", "3) X transpose", "4) Y transpose", "5) All columns"});
    for (std::size_t k = 0; k < 4; ++k) ui.MenuValue[k + 1] = FormatValue(*settings[k]);
    ui.MenuValue[5] = " ";
    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.Screen().GotoXY(20, 15);
    int choice = 0;
    ui.RunMenu(kFrameDouble, choice, position);
    ui.MenuHasValues = false;
    ui.FullScreen();
    if (position == 0) return;

    const std::string column_text = ui.MenuText[static_cast<std::size_t>(position)];
    int decimals = 0;
    if (!ChooseFormat(wb, column_text, decimals)) continue;
    // Set after a choice, so Esc leaves the flag as it was.
    f.SetDecimalPoints = true;
    if (position == kAllColumns) {
      for (std::size_t k = 0; k < 4; ++k) *settings[k] = decimals;
    } else {
      *settings[static_cast<std::size_t>(position - 1)] = decimals;
    }
  }
}

}  // namespace velmor
