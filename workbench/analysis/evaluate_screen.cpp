#include "workbench/analysis/evaluate_screen.h"

#include <string>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/number_format.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/extrapolation_warning.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kRightArrow = 26;

}  // namespace

void EvaluateScreen(Workbench& wb) {
  auto& ui = wb.ui;
  double x = 0.0;
  int position = 1;
  wb.MenuKey = ' ';
  do {
    // The letter chosen on the last pass is acted on first; an entry that
    // does not read as a number shows no values.
    if (wb.MenuKey == 'X') {
      InputReal(ui, kFrameSingle, "Input X value :", x, wb.InputOk);
      if (!wb.InputOk) wb.MenuKey = ' ';
    }
    ShowActiveEquation(wb, false);
    ui.FullScreen();
    ui.Screen().GotoXY(1, 1);
    ui.CentreText(" EVALUATE EQUATION ");

    ui.MenuTitle = "Calculate Y Given X";
    ui.MenuText[1] = "X input";
    ui.MenuText[2] = std::string(1, kRightArrow) + " Y output";
    ui.MenuText[3] = " ";
    ui.MenuText[4] = "<esc> Exit";
    for (int k = 1; k <= 4; ++k) ui.MenuValue[k] = " ";
    if (wb.MenuKey == 'X') {
      SetMenuValueNumber(ui, 1, x);
      SetMenuValueNumber(ui, 2, EvaluateActive(wb, wb.EquationPointer[1], x));
    }
    // The mark of the last evaluation stays until the next one.
    ExtrapolationWarning(wb);

    ui.MenuCount = 4;
    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.Screen().GotoXY(1, 6);
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);

    ui.Screen().SetWindow(1, 24, 39, 24);
    ui.Screen().ClearWindow();
    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 20);  // where the next input box opens
  } while (wb.MenuKey != ui.EscapeKey && wb.MenuKey != '<');
}

}  // namespace velmor
