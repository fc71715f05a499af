/*
 * Asks for confirmation when there are unsaved changes, then shows the closing screen and ends the
 * main loop by clearing KeepRunning.
 */
#include "platform/text/upper_case.h"
#include "workbench/core/banner.h"
#include "workbench/core/group_menu.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

void QuitVelmor(Workbench& wb) {
  auto& ui = wb.ui;
  int answer = 'Y';
  if (wb.DataChanged) {
    ui.FillMenuLines(
        {" ", "You May Need To Save Data", "Before Quitting Velmor", " ", "Quit (Y/N)?", " "});
    ui.ShowNotice(kFrameSolid, false);
    ui.Warble();
    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    // An extended key becomes 0, so its code cannot pass for 'Y'.
    answer = ui.ExtendedKey ? 0 : platform::UpperCase(ui.LastKey);
  }
  if (answer != 'Y') return;
  ClosingScreen(wb);
  wb.KeepRunning = false;
}

}  // namespace velmor
