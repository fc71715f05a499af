/*
 * Lets the user change the scales, grid, ranges and point size held in wb.Plot. ModifyPlotAxes
 * loops over the main list and opens a submenu for either range or the point size; each submenu
 * edits the settings in place and returns a Next value. That value tells the main loop to show its
 * list again or to request the plot and leave. The item lists are rebuilt from the settings on
 * every pass, so each change shows at once.
 */
#include <string>
#include <vector>

#include "workbench/core/plot_setup_menus.h"
#include "workbench/core/settings_items.h"
#include "workbench/screen/field_input.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// What a submenu leaves the axes menu to do.
enum class Next { kBack, kDisplayGraph };

// Fills the value column of rows that are commands and have no setting to show.
constexpr const char* kBlank = " ";
constexpr const char* kAutomatic = "Automatic Range Setting";
constexpr const char* kManual = "Manual Range Setting";

std::string RangeText(double lo, double hi) {
  return MenuNumber(lo) + " to " + MenuNumber(hi);
}

// A minimum above its maximum puts the maximum well above it.
void RepairRanges(PlotSettings& p) {
  if (p.UserXmin > p.UserXmax) p.UserXmax = 10.0 * p.UserXmin + 1.0;
  if (p.UserYmin > p.UserYmax) p.UserYmax = 10.0 * p.UserYmin + 1.0;
}

// The rows depend on the state, so the menu goes by the chosen letter and not by position:
// "Display Graph" is fourth with no data, fifth in a manual range and third in an automatic one.
std::vector<SettingsItem> XRangeItems(const Workbench& wb) {
  const PlotSettings& p = wb.Plot;
  // Both texts are padded to 36 characters, so switching between them keeps the column width.
  const char* range = p.PlotFullXrange ? "Plot Equations Over Full Graph Width"
                                       : "Plot Equation Over Data Range Only  ";
  // With no data there is no data range to follow, so the bounds are offered whatever
  // UserSizedXrange says, and the choice between full width and data range is left out.
  if (wb.NoData) {
    return {{"X Range", kManual},
            {"Low X value", MenuNumber(p.UserXmin)},
            {"High X value", MenuNumber(p.UserXmax)},
            {"Display Graph", kBlank},
            {"<esc> Exit", kBlank}};
  }
  if (p.UserSizedXrange) {
    return {{"X Range", kManual},
            {"Low X value", MenuNumber(p.UserXmin)},
            {"High X value", MenuNumber(p.UserXmax)},
            {"Range", range},
            {"Display Graph", kBlank},
            {"<esc> Exit", kBlank}};
  }
  // The typed bounds are hidden here but not cleared, so they come back when the range is set to
  // manual again.
  return {
      {"X Range", kAutomatic}, {"Range", range}, {"Display Graph", kBlank}, {"<esc> Exit", kBlank}};
}

// Runs until the user leaves or asks for the graph. The position belongs to the caller, so the
// highlighted item outlives this call.
Next XRangeMenu(Workbench& wb, int& position) {
  PlotSettings& p = wb.Plot;
  for (;;) {
    const std::vector<SettingsItem> items = XRangeItems(wb);
    const SettingsChoice chosen =
        RunSettingsItems(wb.ui, kFrameDouble, "Define X Plot Range", items, position);
    if (chosen.position == 0) return Next::kBack;
    // The case letters are the first letters of the item texts; a reworded item needs its case
    // changed too.
    switch (chosen.letter) {
      case 'X':
        p.UserSizedXrange = !p.UserSizedXrange;
        break;
      case 'L':
        InputReal(wb.ui, kFrameSingle, "Input low X value: ", p.UserXmin, wb.InputOk);
        break;
      case 'H':
        InputReal(wb.ui, kFrameSingle, "Input high X value: ", p.UserXmax, wb.InputOk);
        break;
      case 'R':
        p.PlotFullXrange = !p.PlotFullXrange;
        break;
      case 'D':
        return Next::kDisplayGraph;
      // "<esc> Exit" has no case of its own and ends here, with the same result as the Esc key.
      default:
        return Next::kBack;
    }
  }
}

std::vector<SettingsItem> YRangeItems(const Workbench& wb) {
  const PlotSettings& p = wb.Plot;
  // This flag has the opposite sense to UserSizedXrange: true means automatic. Unlike the X list,
  // this one does not depend on whether there is data.
  if (!p.ProgCalcsYrange) {
    return {{"Y Range", kManual},
            {"Low Y value", MenuNumber(p.UserYmin)},
            {"High Y value", MenuNumber(p.UserYmax)},
            {"Display Graph", kBlank},
            {"<esc> Exit", kBlank}};
  }
  return {{"Y Range", kAutomatic},
          {"Range", p.LimitYrange ? "Limited to 2x Data Range (if present)"
                                  : "Plot Full Equation and/or Data Range "},
          {"Display Graph", kBlank},
          {"<esc> Exit", kBlank}};
}

// Works as XRangeMenu does, on the Y settings.
Next YRangeMenu(Workbench& wb, int& position) {
  PlotSettings& p = wb.Plot;
  for (;;) {
    const std::vector<SettingsItem> items = YRangeItems(wb);
    const SettingsChoice chosen =
        RunSettingsItems(wb.ui, kFrameDouble, "Define Y Plot Range", items, position);
    if (chosen.position == 0) return Next::kBack;
    switch (chosen.letter) {
      case 'Y':
        p.ProgCalcsYrange = !p.ProgCalcsYrange;
        break;
      case 'L':
        InputReal(wb.ui, kFrameSingle, "Input low Y value: ", p.UserYmin, wb.InputOk);
        break;
      case 'H':
        InputReal(wb.ui, kFrameSingle, "Input high Y value: ", p.UserYmax, wb.InputOk);
        break;
      // Only the automatic list has a "Range" row, so the limit can be switched only while the
      // program calculates the range.
      case 'R':
        p.LimitYrange = !p.LimitYrange;
        break;
      case 'D':
        return Next::kDisplayGraph;
      default:
        return Next::kBack;
    }
  }
}

std::vector<SettingsItem> PointSizeItems(const PlotSettings& p) {
  // The radius row appears only with manual sizing; the stored PointSize is kept while sizing is
  // automatic.
  if (!p.UserPointSize)
    return {{"Sizing", "Automatic"}, {"Display Plot", kBlank}, {"<esc> Exit", kBlank}};
  return {{"Sizing", "Manual Sizing"},
          {"Radius of Points (pixels)", std::to_string(p.PointSize)},
          {"Display Plot", kBlank},
          {"<esc> Exit", kBlank}};
}

Next PointSizeMenu(Workbench& wb, int& position) {
  PlotSettings& p = wb.Plot;
  for (;;) {
    const std::vector<SettingsItem> items = PointSizeItems(p);
    const SettingsChoice chosen =
        RunSettingsItems(wb.ui, kFrameDouble, "Sizing Plotted Data Points", items, position);
    if (chosen.position == 0) return Next::kBack;
    switch (chosen.letter) {
      case 'S':
        p.UserPointSize = !p.UserPointSize;
        break;
      // Reached only from the manual list, the one with a row starting with R.
      case 'R':
        InputInteger(wb.ui, kFrameSingle, "Input Point Size (pixels): ", p.PointSize);
        break;
      case 'D':
        return Next::kDisplayGraph;
      default:
        return Next::kBack;
    }
  }
}

// Each row shows the current setting beside its name. The X range appears as numbers when it is
// manual or when there is no data, matching the rows XRangeItems would offer.
std::vector<SettingsItem> AxesItems(const Workbench& wb) {
  const PlotSettings& p = wb.Plot;
  return {
      {"Horizontal Scale", p.XaxisLog ? "Logarithmic" : "Linear"},
      {"Vertical Scale", p.YaxisLog ? "Logarithmic" : "Linear"},
      {"Grid Pattern", p.GridPattern ? "On" : "Off"},
      {"X Axis Plot Range",
       p.UserSizedXrange || wb.NoData ? RangeText(p.UserXmin, p.UserXmax) : kAutomatic},
      {"Y Axis Plot Range", !p.ProgCalcsYrange ? RangeText(p.UserYmin, p.UserYmax) : kAutomatic},
      {"Size Plotted Data Points",
       p.UserPointSize ? "Manual (" + std::to_string(p.PointSize) + " pixels)" : "Automatic"},
      {"Display Graph", kBlank},
      {"<esc> Exit", kBlank},
  };
}

}  // namespace

void DisplayGraph(Workbench& wb) {
  // Data or an equation alone is enough. With neither, the request is cleared without a notice.
  wb.PlotRequest = !(wb.NoData && wb.NoEquation);
}

void ModifyPlotAxes(Workbench& wb) {
  PlotSettings& p = wb.Plot;
  // The three submenus share one remembered item for this visit.
  int sub_position = 1;
  for (;;) {
    RepairRanges(p);
    const std::vector<SettingsItem> items = AxesItems(wb);
    // The highlighted item is kept in the workbench, so the next visit opens on it, whereas the
    // submenu position lasts for one visit.
    const SettingsChoice chosen =
        RunSettingsItems(wb.ui, kFrameSingle, "Modify Plot Axes", items, wb.Positions.PlotAxes);
    if (chosen.position == 0) return;
    // The toggles leave this at kBack, so after them the loop simply shows the list again.
    Next next = Next::kBack;
    switch (chosen.letter) {
      case 'H':
        p.XaxisLog = !p.XaxisLog;
        break;
      case 'V':
        p.YaxisLog = !p.YaxisLog;
        break;
      case 'G':
        p.GridPattern = !p.GridPattern;
        break;
      case 'X':
        next = XRangeMenu(wb, sub_position);
        break;
      case 'Y':
        next = YRangeMenu(wb, sub_position);
        break;
      case 'S':
        next = PointSizeMenu(wb, sub_position);
        break;
      case 'D':
        next = Next::kDisplayGraph;
        break;
      default:
        return;
    }
    // Reached from this menu's own "Display Graph" or from one in a submenu. Both must leave the
    // axes menu as well, because here the plot is only requested, not drawn.
    if (next == Next::kDisplayGraph) {
      DisplayGraph(wb);
      return;
    }
  }
}

}  // namespace velmor
