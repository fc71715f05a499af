/*
 * Lets the user set a range, searches it for the smallest and largest value of the active equation
 * and lists them under the limits. The loop works one step behind the keyboard: a pass acts on the
 * key read at the end of the pass before, redraws the page and reads the next key. Results appear
 * in the pass that handles 'C'; a later key brings back the short menu. MenuKey and
 * OutsideDataRange are shared through the workbench, so both are reset before use.
 */
#include "workbench/analysis/minimum_maximum_screen.h"

#include "workbench/analysis/golden_section.h"
#include "workbench/analysis/search_range.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/extrapolation_warning.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kCalculateItem = 3;
constexpr int kResultItems = 10;
constexpr const char* kLowerItem = "Lower X Range";
constexpr const char* kUpperItem = "Upper X Range";

void DrawPage(Workbench& wb, double lower, double upper) {
  auto& ui = wb.ui;
  ShowActiveEquation(wb, false);
  ui.FullScreen();
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" MINIMUM/MAXIMUM CALCULATION ");
  ui.FullScreen();
  ui.Screen().GotoXY(2, 20);
  ui.FillMenu("Calculate Curve Minimum and Maximum",
              {kLowerItem, kUpperItem, "Calculate Min/Max", "<esc> Exit"});
  ui.BlankMenuValues();
  SetMenuValueNumber(ui, 1, lower);
  SetMenuValueNumber(ui, 2, upper);
}

// The results below the limits. Returns whether the minimum lay outside
// the data (the maximum's evaluation leaves its own mark).
bool ShowResults(Workbench& wb, double x_min, double x_max) {
  auto& ui = wb.ui;
  const int row = wb.EquationPointer[1];
  // The limits keep their lines and values.
  ui.FillMenuLines({kLowerItem, kUpperItem, " ", "Minimum Y", "at X value", " ", "Maximum Y",
                    "at X value", " ", "Exit"});
  // Slots 4, 5, 7 and 8 are filled below; the blanks keep the spacer lines and Exit free of
  // leftover values.
  for (int i = 3; i <= kResultItems; ++i) ui.MenuValue[i] = " ";
  SetMenuValueNumber(ui, 4, EvaluateActive(ActiveEquationOf(wb), wb, row, x_min));
  const bool outside = wb.OutsideDataRange;
  SetMenuValueNumber(ui, 5, x_min);
  SetMenuValueNumber(ui, 7, EvaluateActive(ActiveEquationOf(wb), wb, row, x_max));
  SetMenuValueNumber(ui, 8, x_max);
  return outside;
}

}  // namespace

void MinMaxScreen(Workbench& wb) {
  auto& ui = wb.ui;
  double lower = 0.0;
  double upper = 0.0;
  SearchRange(wb, wb, wb.Plot, wb, wb, lower, upper);
  double x_min = 0.0;
  double x_max = 0.0;
  int position = kCalculateItem;
  // A blank matches no action, so the first pass draws the page without acting on a key left from
  // before.
  wb.MenuKey = ' ';
  do {
    bool outside = false;
    wb.OutsideDataRange = false;
    if (wb.MenuKey == 'C') {
      ui.ReverseColours();
      ui.FullScreen();
      ui.Screen().GotoXY(25, 24);
      ui.Screen().Write(">>>  WORKING ");
      ui.Screen().Write(" <<<");
      ui.NormalColours();
      FindMinMax(ActiveEquationOf(wb), wb, wb.EquationPointer[1], lower, upper, x_min, x_max);
    }
    // An entry that is no number (or Esc) gives 0.0.
    if (wb.MenuKey == 'L') InputReal(ui, kFrameSingle, "Input lower X limit: ", lower, wb.InputOk);
    if (wb.MenuKey == 'U') InputReal(ui, kFrameSingle, "Input upper X limit: ", upper, wb.InputOk);

    DrawPage(wb, lower, upper);
    if (wb.MenuKey == 'C') {
      // Has to follow DrawPage, which refills the menu with the four short items and would wipe
      // the results.
      outside = ShowResults(wb, x_min, x_max);
      position = kResultItems;
    }

    ui.MenuHasValues = true;
    // Merges the minimum's mark with the one the maximum's evaluation left, so either point
    // outside the data can cause the warning.
    if (outside) wb.OutsideDataRange = true;
    ExtrapolationWarning(wb);
    ui.FullScreen();
    ui.Screen().GotoXY(1, 6);
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);
    if (wb.MenuKey == ui.EscapeKey) position = 0;
    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 20);
  } while (wb.MenuKey != '<' && wb.MenuKey != ui.EscapeKey);
  // A math error raised by the evaluations is not carried out of this screen.
  wb.MathErrorFlag = false;
}

}  // namespace velmor
