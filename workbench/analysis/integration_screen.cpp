/*
 * Runs a menu loop in which the user edits two X limits, a panel count and a plot switch held in a
 * local Integration, then integrates the active equation. A pass draws the page, reads a key and
 * acts on it. Integrate sets done, which ends the loop, so a visit yields at most one integral;
 * with illegal limits done stays false and the menu returns. After the loop a result that is to be
 * plotted is copied to the workbench, and then ShowResult displays it.
 */
#include "workbench/analysis/integration_screen.h"

#include "workbench/analysis/simpson_integral.h"
#include "workbench/equation/work_data.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/extrapolation_warning.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kDefaultPanels = 100;
constexpr const char* kLowerItem = "Lower X limit";
constexpr const char* kUpperItem = "Upper X limit";
constexpr const char* kPanelsItem = "Number of Simpson Panels";

// What the screen keeps while it is open.
struct Integration {
  // These limits hold when there are no data; otherwise IntegrationScreen replaces them with the
  // range of the working data.
  double lower = 0.0;
  double upper = 1.0;
  int panels = kDefaultPanels;
  bool plot = true;
  bool done = false;
  double integral = 0.0;
  double width = 0.0;
};

// The active equation on top, the title on row 1 and the menu's slots.
void DrawPage(Workbench& wb, const Integration& state) {
  auto& ui = wb.ui;
  ShowActiveEquation(wb, false);
  ui.FullScreen();
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" INTEGRATION OF EQUATION ");
  ui.FullScreen();

  ui.FillMenu("Integration Menu", {kLowerItem, kUpperItem, kPanelsItem, "Describe Simpson Method",
                                   "Plot Results", "<esc> Exit", "Integrate Function"});
  ui.BlankMenuValues();
  // The slot numbers follow the order of the items above, so moving an item means moving its value
  // too.
  SetMenuValueNumber(ui, 1, state.lower);
  SetMenuValueNumber(ui, 2, state.upper);
  SetMenuValueInteger(ui, 3, state.panels);
  ui.MenuValue[5] = state.plot ? "yes" : "no";
}

void AskPanels(Workbench& wb, Integration& state) {
  auto& ui = wb.ui;
  ui.Screen().SetWindow(2, 21, 78, 23);
  ui.DrawBox(kFrameSingle, false);
  ui.InnerWindow();
  ui.Screen().GotoXY(1, 1);
  int n = 0;
  PromptInteger(ui, "Input the number of Simpson panels: ", n, wb.InputOk);
  if (wb.InputOk) state.panels = n;
  // A count below 1 would leave SimpsonIntegral without a panel to add, so 0 or -5 becomes 100. A
  // refused entry keeps the earlier count.
  if (state.panels < 1) state.panels = kDefaultPanels;
}

void IllegalRange(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ui.FillMenu("FATAL ERROR",
              {"Illegal values input for X range", "(upper X must be greater than lower X)"});
  ui.ShowNotice(kFrameSolid, true);
  ui.Beep();
  ui.HitKeyToContinueLeft();
}

void Integrate(Workbench& wb, Integration& state) {
  auto& ui = wb.ui;
  // Equal limits are refused too. Returning before done is set keeps the menu loop running, so the
  // limits can be corrected.
  if (state.lower >= state.upper) {
    IllegalRange(wb);
    return;
  }
  ui.ReverseColours();
  ui.FullScreen();
  ui.Screen().GotoXY(32, 24);
  ui.Screen().Write(" >>> WORKING <<<");
  ui.NormalColours();
  state.done = true;
  state.integral = SimpsonIntegral(ActiveEquationOf(wb), wb, wb.EquationPointer[1], state.lower,
                                   state.upper, state.panels, state.width);
}

void DescribeMethod(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.DrawBox(kFrameSingle, false);
  ui.Screen().GotoXY(10, 5);
  ui.FillMenu("SIMPSON INTEGRATION METHOD",
              {"The integration will be done using the Simpson 1/3 rule",
               "The curve will be broken into many small panels and ", "integrated in pieces.", " ",
               "The larger the number of panels, the more accurate",
               "the integration and the longer the process will take.",
               "The recommended range is from 10 to 1000 panels"});
  ui.DrawMenuBox(kFrameDouble);
  ui.HitKeyToContinue();
}

// The integral and its error bound (half a panel) in the menu's box, the
// range warning for limits outside the data, and a key.
void ShowResult(Workbench& wb, const Integration& state) {
  auto& ui = wb.ui;
  // Redrawing first puts the limits and the panel count into slots 1 to 3, which the result lines
  // below rely on. Slot 5 holds the plot switch until the error bound overwrites it.
  DrawPage(wb, state);
  // The limits and the panels keep their lines and values.
  ui.FillMenuLines({kLowerItem, kUpperItem, kPanelsItem, "Integral   =", "          +/-"});
  SetMenuValueNumber(ui, 4, state.integral);
  // With limits 0 and 1 and 100 panels the width is 0.01, so 0.005 is shown.
  SetMenuValueNumber(ui, 5, state.width / 2.0);
  ui.MenuHasValues = true;
  ui.FullScreen();
  ui.Screen().GotoXY(1, 6);
  ui.DrawMenuBox(kFrameSolid);
  ui.MenuHasValues = false;

  const int row = wb.EquationPointer[1];
  // The limits are evaluated again for their range marks; the returned values are dropped. The
  // lower limit's mark is saved before the second evaluation can replace it, then merged so that
  // either limit can cause the warning.
  EvaluateActive(ActiveEquationOf(wb), wb, row, state.lower);
  const bool lower_outside = wb.OutsideDataRange;
  EvaluateActive(ActiveEquationOf(wb), wb, row, state.upper);
  if (lower_outside) wb.OutsideDataRange = true;
  ExtrapolationWarning(wb);
  ui.HitKeyToContinueLeft();
}

}  // namespace

void IntegrationScreen(Workbench& wb) {
  auto& ui = wb.ui;
  Integration state;
  if (!wb.NoData) {
    PrepareWorkData(wb, wb, wb, wb);
    state.lower = wb.WorkXmin;
    state.upper = wb.WorkXmax;
  }
  int position = 1;
  do {
    DrawPage(wb, state);
    ui.MenuHasValues = true;
    ui.Screen().GotoXY(1, 6);
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);
    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 20);

    // The letters are the first characters of the menu items; '<' belongs to "<esc> Exit" and is
    // left to the loop condition.
    switch (wb.MenuKey) {
      case 'P':
        state.plot = !state.plot;
        break;
      case 'L':
        // An entry that is no number (or Esc) gives 0.0.
        InputReal(ui, kFrameSingle, "Input lower X limit: ", state.lower, wb.InputOk);
        break;
      case 'U':
        InputReal(ui, kFrameSingle, "Input upper X limit: ", state.upper, wb.InputOk);
        break;
      case 'N':
        AskPanels(wb, state);
        break;
      case 'I':
        Integrate(wb, state);
        break;
      case 'D':
        DescribeMethod(wb);
        break;
      default:
        break;
    }
  } while (wb.MenuKey != '<' && wb.MenuKey != ui.EscapeKey && !state.done);

  // Skipped when the user left without integrating or switched the plot off, so an earlier result
  // on the workbench stays as it was.
  if (state.done && state.plot) {
    wb.NetArea = state.integral;
    wb.IntegrationLow = state.lower;
    wb.IntegrationHigh = state.upper;
    wb.IntegrationDone = true;
    wb.DisplayCurveCount = 1;
  }
  if (state.done) ShowResult(wb, state);
  if (state.plot) {
    wb.Plot.XaxisLog = false;
    wb.Plot.YaxisLog = false;
  }
}

}  // namespace velmor
