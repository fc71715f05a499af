/*
 * Runs a group menu from its table and decides whether the chosen row's task may start.
 * RunGroupMenu fills the toolkit's slots, lets the user choose, then marks, clears and checks in
 * that order before it calls the action.
 */
#include "workbench/core/group_menu.h"

#include <string>
#include <vector>

#include "workbench/numeric/task_notices.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

bool EquationMissing(const Workbench& wb) {
  if (wb.EquationKind == kSpline) return !wb.SplineReady;
  if (wb.NoEquation) return true;
  // The pointer editor takes any row up to 60; a row the last fit left
  // empty has no terms to evaluate.
  const int row = wb.EquationPointer[1];
  // With 40 candidates, row 0 or 41 counts as missing; a user-defined equation skips this test.
  return wb.EquationKind == kLinearCombination && (row < 1 || row > wb.CandidateCount);
}

int RunGroupMenu(Workbench& wb, const GroupMenu& menu, int& choice, int& position) {
  auto& ui = wb.ui;
  std::vector<std::string> lines;
  for (const MenuItem& item : menu.items) lines.emplace_back(item.text);
  ui.FillMenu(menu.title, lines);
  ui.RunMenu(menu.style, choice, position);
  if (position < 1 || position > ui.MenuCount) return 0;

  // Positions count from 1, the table from 0.
  const MenuItem& item = menu.items[position - 1];
  // Marked even if the check below then stops the item.
  if (item.changes_data) wb.DataChanged = true;
  if (menu.full_screen) {
    ui.FullScreen();
    ui.Screen().ClearWindow();
  }
  if (item.check == Precheck::kData && wb.NoData) {
    NoDataNotice(wb);
  } else if (item.check == Precheck::kEquation && EquationMissing(wb)) {
    NoEquationNotice(wb);
  } else if (item.action != nullptr) {
    item.action(wb);
  }
  return position;
}

}  // namespace velmor
