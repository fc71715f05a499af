/*
 * Runs the data menu from a fixed table that pairs each text with a handler taking only the
 * workbench. The two transpose entries share DefineEquation and differ just in the formula mode
 * their small wrappers pass.
 */
#include <array>

#include "workbench/analysis/print_data.h"
#include "workbench/core/fill_data.h"
#include "workbench/core/group_menu.h"
#include "workbench/equation/define_equation.h"
#include "workbench/files/select_independent.h"
#include "workbench/screen/toolkit.h"
#include "workbench/spreadsheet/spreadsheet_editor.h"

namespace velmor {
namespace {

void XDataTranspose(Workbench& wb) {
  DefineEquation(wb, FormulaMode::kXTranspose);
}
void YDataTranspose(Workbench& wb) {
  DefineEquation(wb, FormulaMode::kYTranspose);
}

}  // namespace

void DataMenu(Workbench& wb) {
  // Printing and selecting the independent column carry the data precheck; the spreadsheet and the
  // fill do not, as they can start from an empty table.
  static constexpr std::array<MenuItem, 6> kItems = {{
      {"Data Spread Sheet", true, Precheck::kNone, SpreadsheetEditor},
      {"X Data Transpose", true, Precheck::kNone, XDataTranspose},
      {"Y Data Transpose", true, Precheck::kNone, YDataTranspose},
      {"Print Data", false, Precheck::kData, PrintData},
      {"Select Independent", true, Precheck::kData, SelectIndependentVariable},
      {"Fill Data from Equation", true, Precheck::kNone, FillDataFromEquation},
  }};
  const GroupMenu menu{"Data Options", kFrameDouble, kItems, false};
  RunGroupMenu(wb, menu, wb.MenuChoice, wb.Positions.Data);
}

}  // namespace velmor
