#include "workbench/analysis/root_solve_screen.h"

#include <cmath>
#include <string>

#include "workbench/analysis/root_scan.h"
#include "workbench/analysis/search_range.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/guarded.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/extrapolation_warning.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kRightArrow = 26;
// A solution whose value differs from Y by more than this (absolutely for
// Y = 0, relatively otherwise) is reported as doubtful.
constexpr double kResidualLimit = 1e-10;

// What the screen keeps while it is open.
struct RootSolving {
  double lower = 0.0;
  double upper = 0.0;
  double y = 0.0;
  double root = 0.0;
  int k = 1;
  int count = 0;
  int position = 1;
  RootTable table;
};

void BottomLine(Workbench& wb, int column, const std::string& text) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(column, 24);
  ui.ReverseColours();
  ui.Screen().Write(text);
  ui.NormalColours();
}

// Acts on the letter of the last pass: the Y entry and the search for the
// first solution, the refinement of a further one, or a new limit.
void Act(Workbench& wb, RootSolving& s) {
  auto& ui = wb.ui;
  if (wb.MenuKey == 'Y') {
    if (s.k == 1) InputReal(ui, kFrameSingle, "Input Y value :", s.y, wb.InputOk);
    std::string working = ">>>  WORKING ";
    if (s.k > 1)
      working += "on " + std::to_string(s.k) + " of " + std::to_string(s.count) + " solutions";
    BottomLine(wb, 2, working + " <<<");
    if (s.k == 1 && wb.InputOk)
      FindRoots(wb, s.table, true, s.y, s.lower, s.upper, s.root, s.count);
    if (!wb.InputOk) wb.MenuKey = ' ';
    if (s.k > 1 && s.k <= s.count) {
      const double right = s.table.RootX[s.k];
      FindRoots(wb, s.table, false, s.y, right - s.table.RootScanStep, right, s.root, s.count);
    }
  }
  // An entry that is no number (or Esc) gives 0.0.
  if (wb.MenuKey == 'L') InputReal(ui, kFrameSingle, "Input lower X limit: ", s.lower, wb.InputOk);
  if (wb.MenuKey == 'U') InputReal(ui, kFrameSingle, "Input upper X limit: ", s.upper, wb.InputOk);
}

void DrawPage(Workbench& wb, const RootSolving& s) {
  auto& ui = wb.ui;
  ShowActiveEquation(wb, false);
  ui.FullScreen();
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" ROOT SOLVING ");
  ui.FullScreen();
  ui.Screen().GotoXY(2, 20);
  ui.FillMenu("Calculate X Given Y", {"Y input", std::string(1, kRightArrow) + " X output",
                                      "<esc> Exit", " ", "Lower X Range", "Upper X Range"});
  ui.BlankMenuValues();
  SetMenuValueNumber(ui, 5, s.lower);
  SetMenuValueNumber(ui, 6, s.upper);
}

// The solution just found in the value column, and the residual test.
// Returns whether the evaluation at the root lay outside the data.
bool ShowSolution(Workbench& wb, const RootSolving& s) {
  auto& ui = wb.ui;
  SetMenuValueNumber(ui, 2, s.root);
  wb.MathErrorFlag = false;
  const double f = EvaluateActive(ActiveEquationOf(wb), wb, wb.EquationPointer[1], s.root);
  const bool outside = wb.OutsideDataRange;
  SetMenuValueNumber(ui, 1, f);
  ui.MenuText[4] = "# roots in range";
  ui.MenuValue[4] = std::to_string(s.k - 1) + " of " + std::to_string(s.count) + " (detected)";
  const double r =
      s.y == 0.0 ? std::fabs(f) : std::fabs(GuardedDivide(s.y, f, wb.MathErrorFlag) - 1.0);
  if (r > kResidualLimit) {
    if (s.count == 0) {
      BottomLine(wb, 2, ">>> No Solution Found <<<");
      SetMenuValueNumber(ui, 1, s.y);
      ui.MenuValue[2] = "not found";
    } else {
      BottomLine(wb, 2, "Solution May Be Bad (Check Carefully)");
    }
    ui.Beep();
  }
  return outside;
}

}  // namespace

void RootSolvingScreen(Workbench& wb) {
  auto& ui = wb.ui;
  RootSolving s;
  wb.OutsideDataRange = false;
  SearchRange(wb, wb, wb.Plot, wb, wb, s.lower, s.upper);
  wb.MenuKey = ' ';
  for (;;) {
    s.k = 1;
    s.count = 0;
    do {
      Act(wb, s);
      ++s.k;
      DrawPage(wb, s);
      bool outside = false;
      if (wb.MenuKey == 'Y') outside = ShowSolution(wb, s);
      const bool more = s.k <= s.count;
      if (more) {
        ui.MenuText[3] = " ";
        BottomLine(wb, 2, "---> HIT KEY TO SEE NEXT SOLUTION <---");
      }

      ui.MenuHasValues = true;
      ui.FullScreen();
      ui.Screen().GotoXY(1, 6);
      if (more) {
        // Any key shows the next solution; Esc returns to the menu.
        ui.DrawMenuBox(kFrameSolid);
        if (wb.MathErrorFlag) ui.MathErrorNotice();
        if (outside) wb.OutsideDataRange = true;
        ExtrapolationWarning(wb);
        bool extended = false;
        ui.ReadKeyCode(wb.MenuKey, extended);
        if (wb.MenuKey == ui.EscapeKey) s.position = 0;
        wb.MenuKey = 'Y';
      } else {
        if (outside) wb.OutsideDataRange = true;
        ExtrapolationWarning(wb);
        ui.FullScreen();
        ui.Screen().GotoXY(1, 6);
        ui.RunMenu(kFrameSolid, wb.MenuKey, s.position);
      }

      ui.Screen().SetWindow(1, 24, 40, 24);
      ui.Screen().ClearWindow();
      ui.MenuHasValues = false;
      ui.FullScreen();
      ui.Screen().GotoXY(2, 20);
    } while (s.k <= s.count && s.position != 0);

    if (wb.MenuKey != ui.EscapeKey && s.position == 0) wb.MenuKey = ' ';
    if (wb.MenuKey == '<' || wb.MenuKey == ui.EscapeKey) break;
  }
  wb.MathErrorFlag = false;
}

}  // namespace velmor
