/*
 * Joins the scan and the bisection of root_search.h to the workbench, adding a warning box that
 * waits for a key.
 */
#include "workbench/analysis/root_scan.h"

#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

void TooManyRoots(Workbench& wb) {
  auto& ui = wb.ui;
  ui.ReverseColours();
  ui.FullScreen();
  ui.Screen().GotoXY(20, 15);
  ui.FillMenu("WARNING", {"More than 10 roots found", "     Only 10 saved"});
  ui.DrawMenuBox(kFrameDouble);
  ui.NormalColours();
  ui.Beep();
  ui.HitKeyToContinue();
}

}  // namespace

void FindRoots(Workbench& wb, RootTable& table, bool scan, double y, double a, double b,
               double& root, int& count) {
  if (scan) {
    const RootScan found = ScanForRoots(ActiveEquationOf(wb), wb, wb.EquationPointer[1], y, a, b);
    table = found.table;
    count = table.RootCount;
    if (count > 0) {
      // Narrows the local range to the first bracket: with step 0.1 and RootX[1] = 3.2 it becomes
      // [3.1, 3.2]. With no bracket the whole range goes to BisectRoot.
      b = table.RootX[1];
      a = b - table.RootScanStep;
    }
    if (found.too_many) TooManyRoots(wb);
  }
  root = BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], y, a, b);
}

}  // namespace velmor
