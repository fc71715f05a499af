#include "workbench/numeric/task_notices.h"

#include <initializer_list>
#include <string>

#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

// Boxes the lines in the solid-block frame without a title, sounds the error
// beep and waits for a key. The title slot is left as it is (it still counts
// for the width of the box).
void ShowTaskNotice(Toolkit& ui, std::initializer_list<std::string> lines) {
  ui.FillMenuLines(lines);
  ui.ShowNotice(kFrameSolid, false);
  ui.Beep();
  ui.HitKeyToContinue();
}

void ClearWholeScreen(Toolkit& ui) {
  ui.FullScreen();
  ui.Screen().ClearWindow();
}

}  // namespace

void NoDataNotice(Workbench& wb) {
  if (wb.SuppressDataWarnings) return;
  ShowTaskNotice(wb.ui, {" ", "POSSIBLE ERROR", " ", "NO DATA ENTERED", " "});
}

void NoDataOrEquationNotice(Workbench& wb) {
  if (wb.SuppressDataWarnings) return;
  ShowTaskNotice(wb.ui, {" ", "      POSSIBLE ERROR", " ", "NO DATA OR EQUATION ENTERED", " "});
}

void NoEquationNotice(Workbench& wb) {
  if (wb.SuppressDataWarnings) return;
  ClearWholeScreen(wb.ui);
  ShowTaskNotice(wb.ui, {" ", "POSSIBLE ERROR", " ", "NO EQUATION DEFINED", " "});
}

void NoLinearCombinationNotice(Workbench& wb) {
  ClearWholeScreen(wb.ui);
  ShowTaskNotice(wb.ui, {"", "ERROR... NO LINEAR COMBINATIONS EXIST", "",
                         "Equations Made From Linear Combinations ",
                         "of Standard Forms ... Have NOT Been Made.", "",
                         "They Are Generated ONLY by ", "1) Curve Fitting to Common Equation Forms",
                         "2) Curve Fitting by an Exhaustive Search", ""});
}

}  // namespace velmor
