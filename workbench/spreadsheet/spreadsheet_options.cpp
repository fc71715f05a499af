/*
 * Shows the options menu over the lower screen and hands the chosen item to the routine that does
 * it. Insert and delete act on the index passed in, and their own range checks apply. Leaving the
 * editor is only signalled through ExitToMainMenu, which the spreadsheet editor tests after the
 * call.
 */
#include "workbench/spreadsheet/spreadsheet_options.h"

#include <string>

#include "workbench/equation/define_equation.h"
#include "workbench/files/select_independent.h"
#include "workbench/spreadsheet/display_formats.h"
#include "workbench/spreadsheet/insert_delete.h"
#include "workbench/spreadsheet/name_menu.h"
#include "workbench/spreadsheet/screen_cells.h"

namespace velmor {

void SpreadsheetOptions(Workbench& wb, int index) {
  auto& ui = wb.ui;
  const std::string at = std::to_string(index);
  ClearLowerScreen(ui, "select a spreadsheet option");
  ui.FillMenu("SPREADSHEET OPTIONS",
              {"Name X or Y", "Format of Display", "Insert at Data Point " + at,
               "Delete Data Point " + at, "X Data Transpose", "Y Data Transpose",
               "Select Independent", "Main Menu", "Return to SpreadSheet"});
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(1, 13);
  int choice = 0;
  // The highlight starts on the ninth item, "Return to SpreadSheet".
  int position = 9;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  // Position 0 means the menu was left with Esc, so choice must not be acted on.
  if (position == 0) return;

  // An item is known by its first letter, so the first letters must stay distinct; 'R' falls to
  // default and does nothing.
  switch (choice) {
    case 'N':
      NameMenu(wb, 1, NameMenuFrom::kOptions);
      break;
    case 'F':
      DisplayFormatsMenu(wb);
      break;
    case 'I':
      InsertPoint(wb, index);
      break;
    case 'D':
      DeletePoint(wb, index);
      break;
    case 'X':
      DefineEquation(wb, FormulaMode::kXTranspose);
      break;
    case 'Y':
      DefineEquation(wb, FormulaMode::kYTranspose);
      break;
    case 'S':
      ui.NormalColours();
      FillArea(ui, 1, 13, 80, 25);
      SelectIndependentVariable(wb);
      break;
    case 'M':
      wb.ExitToMainMenu = true;
      break;
    default:
      break;
  }
  ui.FullScreen();
}

}  // namespace velmor
