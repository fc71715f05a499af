/*
 * Warns on the bottom row when the last evaluation set OutsideDataRange, and leaves the
 * full-screen window and normal colours behind.
 */
#include "workbench/spline/extrapolation_warning.h"

#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

void ExtrapolationWarning(Workbench& wb) {
  if (!wb.OutsideDataRange) return;
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(1, 25);
  ui.ReverseColours();
  ui.CentreText(" WARNING... Spline Extrapolation NOT Recommended ");
  ui.NormalColours();
  ui.Beep();
}

}  // namespace velmor
