#include "workbench/analysis/differentiate_screen.h"

#include <string>

#include "workbench/analysis/slope.h"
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

void DifferentiateScreen(Workbench& wb) {
  auto& ui = wb.ui;
  double x = 0.0;
  int position = 1;
  wb.MenuKey = ' ';
  do {
    if (wb.MenuKey == 'X') {
      InputReal(ui, kFrameSingle, "Input X value :", x, wb.InputOk);
      if (!wb.InputOk) wb.MenuKey = ' ';
    }
    ShowActiveEquation(wb, false);
    ui.FullScreen();
    ui.Screen().GotoXY(1, 1);
    ui.CentreText(" DIFFERENTIATE ");

    ui.FullScreen();
    ui.Screen().GotoXY(2, 19);
    ui.MenuText[1] = "The slope is approximated";
    ui.MenuText[2] = " by evaluating function";
    ui.MenuText[3] = " at small steps about X ";
    ui.MenuCount = 3;
    ui.ShowListBox(kFrameSingle);

    ui.MenuTitle = "Calculate Slope at X";
    ui.MenuText[1] = "X input";
    ui.MenuText[2] = std::string(1, kRightArrow) + " dy/dx output";
    ui.MenuText[3] = " ";
    ui.MenuText[4] = "<esc> Exit";
    for (int k = 1; k <= 4; ++k) ui.MenuValue[k] = " ";
    wb.OutsideDataRange = false;
    if (wb.MenuKey == 'X') {
      SetMenuValueNumber(ui, 1, x);
      const double slope = Slope(wb, x);
      // Evaluated once more at x itself, so the range mark describes x.
      EvaluateActive(wb, wb.EquationPointer[1], x);
      SetMenuValueNumber(ui, 2, slope);
    }

    ui.MenuCount = 4;
    ui.MenuHasValues = true;
    ExtrapolationWarning(wb);
    ui.FullScreen();
    ui.Screen().GotoXY(1, 6);
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);

    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 15);  // where the next input box opens
  } while (wb.MenuKey != ui.EscapeKey && wb.MenuKey != '<');
}

}  // namespace velmor
