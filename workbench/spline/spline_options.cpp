#include "workbench/spline/spline_options.h"

#include <string>

#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/spline_build.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kDuplicateItem = 4;

const char* DuplicateOptionText(DuplicateRule option) {
  switch (option) {
    case DuplicateRule::kHighest:
      return "Highest";
    case DuplicateRule::kLowest:
      return "Lowest ";
    case DuplicateRule::kAverage:
      return "Average";
  }
  return "Average";
}

// Average -> Highest -> Lowest -> Average.
DuplicateRule NextDuplicateOption(DuplicateRule option) {
  switch (option) {
    case DuplicateRule::kAverage:
      return DuplicateRule::kHighest;
    case DuplicateRule::kHighest:
      return DuplicateRule::kLowest;
    case DuplicateRule::kLowest:
      return DuplicateRule::kAverage;
  }
  return DuplicateRule::kAverage;
}

// The Spline Options menu until a kind is chosen (its letter) or the user
// leaves (Esc or '<'). Choosing the duplicate-point option steps it on and
// shows the menu again.
int ChooseKind(Workbench& wb) {
  auto& ui = wb.ui;
  int choice = 0;
  for (;;) {
    ui.FillMenu("Spline Options",
                {"Cubic spline (natural)", "Tensioned spline", "Point-to-Point linear",
                 "Duplicate point option", "<esc> Exit"});
    ui.BlankMenuValues();
    ui.MenuValue[kDuplicateItem] = DuplicateOptionText(wb.DuplicateOption);
    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.Screen().GotoXY(20, 8);
    ui.RunMenu(kFrameSolid, choice, wb.Positions.Spline);
    ui.MenuHasValues = false;
    const int position = wb.Positions.Spline;
    if (position == kDuplicateItem) wb.DuplicateOption = NextDuplicateOption(wb.DuplicateOption);
    if (choice == ui.EscapeKey || choice == '<') return choice;
    if (position >= 1 && position <= 3) return choice;
  }
}

// A tension outside 0..1 is shown, then clamped.
void TensionOutOfRange(Workbench& wb, const char* line1, const char* line2, double clamped) {
  auto& ui = wb.ui;
  ui.FillMenuLines({line1, line2});
  ui.FullScreen();
  ui.Screen().GotoXY(2, 22);
  ui.ShowListBox(kFrameSingle);
  ui.Beep();
  ui.Console().Delay(1500);
  wb.SplineTension = clamped;
}

// The TENSION SPLINE menu: true when the fit is to go ahead, with the
// tension in range.
bool ConfirmTension(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(25, 12);
  ui.FillMenu("TENSION SPLINE", {"Perform Spline Fit", "Change Tension", "<esc> Exit"});
  ui.BlankMenuValues();
  SetMenuValueNumber(ui, 2, wb.SplineTension);
  int position = 1;
  ui.MenuHasValues = true;
  ui.RunMenu(kFrameDouble, wb.MenuKey, position);
  ui.MenuHasValues = false;

  ui.FullScreen();
  ui.Screen().GotoXY(30, 17);
  wb.InputOk = true;
  if (wb.MenuKey == 'C') {
    // A cancelled or unreadable entry keeps the tension the user had.
    double entered = wb.SplineTension;
    InputReal(ui, kFrameSingle, "Input new tension: ", entered, wb.InputOk);
    if (wb.InputOk) wb.SplineTension = entered;
  }
  if (wb.SplineTension > 1.0)
    TensionOutOfRange(wb, "Tension Values Greater Than 1.0", "     Are Not Allowed", 1.0);
  if (wb.SplineTension < 0.0)
    TensionOutOfRange(wb, "Tension Values Less Than 0.0", "    Are Not Allowed", 0.0);
  return wb.MenuKey != ui.EscapeKey && wb.MenuKey != '<' && wb.InputOk;
}

}  // namespace

void SplineOptions(Workbench& wb) {
  auto& ui = wb.ui;
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameSingle, false);
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(" SPLINE CURVE OPTIONS ");

  const int choice = ChooseKind(wb);
  SplineKind kind = SplineKind::kCubic;
  if (!SplineKindOfLetter(choice, kind)) return;  // Esc or '<'

  // Choosing a kind discards the spline there was, whatever follows.
  wb.SplineReady = false;
  wb.TensionedSpline = false;
  if (kind == SplineKind::kTensioned && !ConfirmTension(wb)) return;
  BuildSpline(wb, kind);
}

}  // namespace velmor
