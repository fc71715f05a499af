/*
 * Runs a menu loop that edits how many display curves there are and which candidate row each one
 * shows. Each pass refills the menu from the workbench, so an edit shows at once, and hands the
 * chosen row to the count editor or the pointer editor. Both write DisplayCurveCount and leave it
 * at 1 or more.
 */
#include "workbench/fitting/choose_equations.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/text/number_reader.h"
#include "workbench/screen/field_input.h"
#include "workbench/state/candidate_table.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kMaxDisplayCurves = 4;
constexpr int kCountRow = 1;
constexpr int kExitRow = 6;

// Entry 0 is a filler, so that an index is also the menu row: pointer k stands on row k + 1.
const std::array<std::string, kExitRow + 1> kRows = {
    "",
    "Number of Display Equations",
    "1st Equation Pointer",
    "2nd Equation Pointer",
    "3rd Equation Pointer",
    "4th Equation Pointer",
    "<esc> Exit",
};

// A typed whole number; blanks around the digits do not count.
bool ReadWholeNumber(std::string text, int& value) {
  platform::StripSpaces(text);
  return platform::ParseWholeNumber(text, value);
}

void FillMenu(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.FillMenu("Choose Equation Parameter to Change",
              std::vector<std::string>(kRows.begin() + 1, kRows.end()));
  ui.MenuValue[kCountRow] = std::to_string(wb.DisplayCurveCount);
  for (int k = 1; k <= kMaxDisplayCurves; ++k)
    ui.MenuValue[k + 1] =
        k > wb.DisplayCurveCount ? std::string("none") : std::to_string(wb.EquationPointer[k]);
  ui.MenuValue[kExitRow] = " ";
}

void ChangeCount(Workbench& wb) {
  std::string typed;
  InputText(wb.ui, kFrameSingle, 1, 4, 18, "Number of Equations", typed);
  int count = wb.DisplayCurveCount;
  if (ReadWholeNumber(typed, count)) wb.DisplayCurveCount = count;
  // A typed 9 becomes 4. Text that is not a number keeps the old count, but a count of 0, left by
  // a fit without candidates, still rises to 1.
  wb.DisplayCurveCount = std::clamp(wb.DisplayCurveCount, 1, kMaxDisplayCurves);
}

void ChangePointer(Workbench& wb, int row) {
  const int k = row - 1;
  std::string typed;
  InputText(wb.ui, kFrameSingle, 2, 4, 17 + row, kRows[row].substr(0, 3) + " Pointer(0-cancels)",
            typed);
  int pointer = 0;
  const bool number = ReadWholeNumber(typed, pointer);
  if (number && pointer >= 1 && pointer <= kCandidateRows) {
    wb.EquationPointer[k] = pointer;
    // Setting a later pointer also brings in the curves before it: with one curve, a 3rd pointer
    // makes the count 3 and curve 2 shows the row its pointer already held.
    wb.DisplayCurveCount = std::max(wb.DisplayCurveCount, k);
  } else {
    // This curve and those after it are dropped.
    wb.DisplayCurveCount = k - 1;
    // A typed 0 or a row past the table drops the curves silently; only text that is no number
    // beeps.
    if (!number) wb.ui.Beep();
  }
  // Dropping curve 1 would give 0; it stays instead, with its old pointer.
  wb.DisplayCurveCount = std::max(wb.DisplayCurveCount, 1);
}

}  // namespace

void ChooseEquations(Workbench& wb) {
  Toolkit& ui = wb.ui;
  int position = 1;
  for (;;) {
    FillMenu(wb);
    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 17);
    int choice = 0;
    ui.RunMenu(kFrameSingle, choice, position);
    ui.MenuHasValues = false;
    ui.FullScreen();
    if (position == 0 || position == kExitRow) return;
    if (position == kCountRow)
      ChangeCount(wb);
    else
      ChangePointer(wb, position);
    ui.FullScreen();
  }
}

}  // namespace velmor
