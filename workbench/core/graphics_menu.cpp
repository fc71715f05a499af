/*
 * Turns a choice in the graphics menu into a plot request or a set-up menu. Nothing is plotted
 * here: PlotRequest is left for the main loop, which plots once the menu has returned.
 */
#include <array>

#include "workbench/core/group_menu.h"
#include "workbench/core/plot_setup_menus.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

void DisplayPlot(Workbench& wb) {
  wb.PlotRequest = true;
  if (!(wb.NoData && wb.NoEquation)) return;
  auto& ui = wb.ui;
  ui.FillMenu("ERROR", {" ", " There is NO Equation or Data ", "To Display", " "});
  ui.ShowNotice(kFrameSolid, true);
  ui.Beep();
  ui.HitKeyToContinue();
  ui.FullScreen();
  ui.Screen().ClearWindow();
  // The request made above is withdrawn, or the main loop would plot with nothing to show.
  wb.PlotRequest = false;
}

}  // namespace

void GraphicsMenu(Workbench& wb) {
  static constexpr std::array<MenuItem, 3> kItems = {{
      {"Display Plot", false, Precheck::kNone, DisplayPlot},
      {"Axes", true, Precheck::kNone, ModifyPlotAxes},
      {"Labels", true, Precheck::kNone, ModifyPlotLabels},
  }};
  const GroupMenu menu{"Graphics Options", kFrameDouble, kItems, true};
  RunGroupMenu(wb, menu, wb.MenuChoice, wb.Positions.Graphics);
}

}  // namespace velmor
