/*
 * Offers inserting or deleting at one point and hands the index unchecked to InsertPoint or
 * DeletePoint, which beep if it is out of range.
 */
#include "workbench/spreadsheet/insert_delete_menu.h"

#include <string>

#include "workbench/spreadsheet/insert_delete.h"
#include "workbench/spreadsheet/screen_cells.h"

namespace velmor {

void InsertOrDeleteMenu(Workbench& wb, int index) {
  auto& ui = wb.ui;
  const std::string at = std::to_string(index);
  ClearLowerScreen(ui, "");
  ui.FillMenu("Insert or Delete a Data Point",
              {"Insert At Point " + at, "Delete Point " + at, "<esc> Exit"});
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(20, 15);
  int choice = 0;
  int position = 1;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  // Exit (3) and Esc (0) match neither test.
  if (position == 1) InsertPoint(wb, index);
  if (position == 2) DeletePoint(wb, index);
}

}  // namespace velmor
