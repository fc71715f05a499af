#pragma once
// The menus of the main program are tables: each row is an item's text, what
// the main program checks or marks before the item runs, and the task it
// runs. The same table fills the menu slots and dispatches the choice.

#include <span>

#include "workbench/state/workbench.h"

namespace velmor {

enum class Precheck {
  kNone,
  kData,      // "NO DATA ENTERED" when there is no data
  kEquation,  // "NO EQUATION DEFINED" when there is no active equation
};

struct MenuItem {
  const char* text;
  bool changes_data;  // DataChanged := 1 as soon as the item is chosen
  Precheck check;
  void (*action)(Workbench&);
};

struct GroupMenu {
  const char* title;
  int style;
  std::span<const MenuItem> items;
  bool full_screen;  // FullScreen and clear before the item runs
};

// Runs the menu below and right of the cursor from position, dispatches the
// chosen item and returns the chosen position (0 after Esc). The letter goes
// to choice.
int RunGroupMenu(Workbench& wb, const GroupMenu& menu, int& choice, int& position);

// True when the active equation is missing: a spline kind without a computed
// spline, another kind with NoEquation set, or a linear combination whose
// active row is not in the table of fits.
bool EquationMissing(const Workbench& wb);

// The group menus of the bar and the menus below them.
void FilesMenu(Workbench& wb);
void DataMenu(Workbench& wb);
void EquationsMenu(Workbench& wb);
void GraphicsMenu(Workbench& wb);
void MathMenu(Workbench& wb);
void CurveFittingOptions(Workbench& wb);
void MiscellaneousOptions(Workbench& wb);
void QuitVelmor(Workbench& wb);

// Asks before a clear command erases work, but only when there are unsaved
// changes; true when the command is to go ahead.
bool ConfirmErase(Workbench& wb, const char* what, const char* question);

}  // namespace velmor
