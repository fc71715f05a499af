/*
 * Each pass redraws the equation, banner, optional note and menu, then waits in RunMenu, which
 * leaves the choice in wb.MenuKey for the top of the next pass. The x value and the menu position
 * are declared outside the loop, so both carry over from pass to pass.
 */
#include "workbench/analysis/value_at_x_screen.h"

#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/field_input.h"
#include "workbench/spline/extrapolation_warning.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kRightArrow = 26;

}  // namespace

void RunValueAtXScreen(Workbench& wb, const ValueAtXScreen& screen) {
  auto& ui = wb.ui;
  double x = 0.0;
  int position = 1;
  // A blank key matches neither 'X' nor an exit key, so the first pass shows the menu without
  // values, whatever key an earlier screen left here.
  wb.MenuKey = ' ';
  do {
    // The letter chosen on the last pass is acted on first; an entry that
    // does not read as a number shows no values.
    if (wb.MenuKey == 'X') {
      InputReal(ui, kFrameSingle, "Input X value :", x, wb.InputOk);
      // Blanking the key also makes the second 'X' test below fail, so screen.value is not called
      // after a failed entry.
      if (!wb.InputOk) wb.MenuKey = ' ';
    }
    ShowActiveEquation(wb, false);
    ui.FullScreen();
    ui.Screen().GotoXY(1, 1);
    ui.CentreText(screen.banner);

    if (!screen.note.empty()) {
      ui.FullScreen();
      ui.Screen().GotoXY(2, 19);
      ui.FillMenuLines(screen.note);
      ui.ShowListBox(kFrameSingle);
    }

    ui.FillMenu(screen.menu_title,
                {"X input", std::string(1, kRightArrow) + screen.output_item, " ", "<esc> Exit"});
    ui.BlankMenuValues();
    // This must come before screen.value, which sets the mark for x; clearing it afterwards would
    // hide the warning from ExtrapolationWarning.
    if (screen.range_mark_per_pass) wb.OutsideDataRange = false;
    if (wb.MenuKey == 'X') {
      SetMenuValueNumber(ui, 1, x);
      SetMenuValueNumber(ui, 2, screen.value(wb, x));
    }
    ExtrapolationWarning(wb);

    ui.MenuHasValues = true;
    ui.FullScreen();
    ui.Screen().GotoXY(1, 6);
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);

    if (screen.clear_row_24) {
      ui.Screen().SetWindow(1, 24, 39, 24);
      ui.Screen().ClearWindow();
    }
    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, screen.input_row);
  } while (wb.MenuKey != ui.EscapeKey && wb.MenuKey != '<');
}

}  // namespace velmor
