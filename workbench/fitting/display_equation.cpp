#include "workbench/fitting/display_equation.h"

#include "workbench/equation/work_data.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/screen_print.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// Draws the active equation's screen from the current data; false when
// there is no equation to show.
bool ShowFromCurrentData(Workbench& wb) {
  const bool missing = wb.EquationKind == kSpline ? !wb.SplineReady : wb.NoEquation;
  if (missing) {
    NoEquationNotice(wb);
    return false;
  }
  // The quality figures measure the equation against the data as they are now.
  if (!wb.NoData) PrepareWorkData(wb, wb, wb, wb);
  return ShowActiveEquation(wb, false);
}

}  // namespace

void DisplayEquation(Workbench& wb) {
  if (!ShowFromCurrentData(wb)) return;
  Toolkit& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" Active Equation ");
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
}

void PrintEquation(Workbench& wb) {
  if (ShowFromCurrentData(wb)) PrintTextScreen(wb.ui);
}

}  // namespace velmor
