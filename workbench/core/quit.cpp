#include "workbench/core/banner.h"
#include "workbench/core/group_menu.h"

namespace velmor {

void QuitVelmor(Workbench& wb) {
  auto& ui = wb.ui;
  int answer = 'Y';
  if (wb.DataChanged) {
    ui.MenuCount = 6;
    ui.MenuText[1] = " ";
    ui.MenuText[2] = "You May Need To Save Data";
    ui.MenuText[3] = "Before Quitting Velmor";
    ui.MenuText[4] = " ";
    ui.MenuText[5] = "Quit (Y/N)?";
    ui.MenuText[6] = " ";
    ui.ShowNotice(kFrameSolid, false);
    ui.Warble();
    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    answer = ui.ExtendedKey ? 0 : UpCase(ui.LastKey);
  }
  if (answer != 'Y') return;
  ClosingScreen(wb);
  wb.KeepRunning = false;
}

}  // namespace velmor
