#include <array>

#include "platform/text/upper_case.h"
#include "workbench/core/group_menu.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/save_data_file.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

void ToggleMonitor(Workbench& wb) {
  wb.ui.ScreenBackground = wb.ui.ScreenBackground == 1 ? 0 : 1;
}

void ReinitializeAllMemory(Workbench& wb) {
  if (!ConfirmErase(wb, " All Data and Equations In RAM Memory ", "Do You Wish To Continue"))
    return;
  InitialiseWorkbench(wb);
  wb.CandidateCount = 0;
  // The default texts are compiled again as at the start: the programs of
  // the transposes typed before would otherwise go on transforming the data
  // under the texts "x" and "y".
  CompileDefaultTransposes(wb);
}

void EquationClear(Workbench& wb) {
  if (!ConfirmErase(wb, " All Equations In RAM Memory ", "Do You Wish To Continue")) return;
  wb.NoEquation = true;
  wb.CandidateCount = 0;
  // A built spline counts as an equation by its own flag: cleared too, or
  // the Math entries would go on evaluating it.
  wb.SplineReady = false;
}

void DataClear(Workbench& wb) {
  // The rows stay in memory; only NoData makes them unused.
  if (ConfirmErase(wb, "All Data In RAM Memory", " Do You Wish To Continue ")) wb.NoData = true;
}

void SaveDataOnly(Workbench& wb) {
  wb.DataOnlyExport = true;
  SaveDataFile(wb);
  wb.DataOnlyExport = false;
}

}  // namespace

bool ConfirmErase(Workbench& wb, const char* what, const char* question) {
  if (!wb.DataChanged) return true;
  auto& ui = wb.ui;
  ui.FillMenuLines(
      {">>>    WARNING    <<<", "If You Continue", what, "WILL BE ERASED...", question, "(Y/N)? "});
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ui.ShowNotice(kFrameSolid, false);
  ui.Warble();
  ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
  return !ui.ExtendedKey && platform::UpperCase(ui.LastKey) == 'Y';
}

void MiscellaneousOptions(Workbench& wb) {
  const bool colour = wb.ui.ScreenBackground != 0;
  const std::array<MenuItem, 6> items = {{
      {colour ? "Monochrome Monitor" : "Color Monitor", false, Precheck::kNone, ToggleMonitor},
      {"Reinitialize All Memory", false, Precheck::kNone, ReinitializeAllMemory},
      {"Equation Clear", false, Precheck::kNone, EquationClear},
      {"Data Clear", false, Precheck::kNone, DataClear},
      {"Save Data Only (123 Export)", false, Precheck::kNone, SaveDataOnly},
      {"<esc> Exit", false, Precheck::kNone, nullptr},
  }};
  int position = 6;  // always opens on "<esc> Exit"
  int choice = 0;
  const GroupMenu menu{"Miscellaneous Options", kFrameDouble, items, false};
  RunGroupMenu(wb, menu, choice, position);
  wb.MenuChoice = choice;
}

}  // namespace velmor
