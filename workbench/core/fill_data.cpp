#include "workbench/core/fill_data.h"

#include <array>
#include <string>
#include <vector>

#include "workbench/analysis/simpson_integral.h"
#include "workbench/analysis/slope.h"
#include "workbench/core/group_menu.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/files/save_data_file.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/show_active_equation.h"
#include "workbench/numeric/guarded.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/field_input.h"
#include "workbench/spreadsheet/spreadsheet_editor.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// Sub-intervals of Simpson's rule for each step of the running integral.
constexpr int kIntegralPanels = 20;
// An x this close to hi (as a part of the step) is taken as hi: lo + n step
// can fall an ulp short of an end the steps meet exactly (0.9 from 0.3 3),
// which would add a row a hair before hi and then hi again.
constexpr double kEndTolerance = 1e-9;

constexpr const char* kPageTitle = " Fill Data From Equation ";
const std::array<const char*, 4> kKindTexts = {"Y vs. X", "dY/dX vs. X", "Integral of Y vs. X",
                                               "<esc> Exit"};

// Fills the menu slots with `texts` and runs the menu with the first item
// highlighted. Returns the chosen position, 0 for Esc.
template <std::size_t N>
int AskMenu(Workbench& wb, const std::string& title, const std::array<const char*, N>& texts) {
  auto& ui = wb.ui;
  ui.FillMenu(title, std::vector<std::string>(texts.begin(), texts.end()));
  int position = 1;
  ui.RunMenu(kFrameSolid, wb.MenuKey, position);
  return position;
}

// Asked when data would be overwritten. True when the fill may go on: the
// user accepts the loss, or saves the data first and the save wrote a file.
bool DataMayBeReplaced(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(10, 10);
  ui.Warble();
  const std::array<const char*, 3> texts = {"Continue (lose present data)", "Save Data to a File",
                                            "<esc> Exit"};
  switch (AskMenu(wb, "Unless Previously Saved, Data In Memory Will Be Lost", texts)) {
    case 1:
      return true;
    case 2:
      return !SaveDataFile(wb);
    default:
      return false;
  }
}

// The active equation on top and the title on row 1.
void DrawHeader(Workbench& wb) {
  auto& ui = wb.ui;
  ShowActiveEquation(wb, false);
  ui.FullScreen();
  ui.Screen().GotoXY(1, 1);
  ui.CentreText(kPageTitle);
  ui.FullScreen();
}

// The range menu, until "Fill Data Table" (true) or Esc / "<esc> Exit".
bool AskRange(Workbench& wb, const std::string& title, double& lo, double& hi, double& step) {
  auto& ui = wb.ui;
  for (;;) {
    DrawHeader(wb);
    ui.Screen().GotoXY(1, 6);
    ui.FillMenu(title, {"Lower X Value", "Upper X Value", "Increment of X", "Fill Data Table",
                        "<esc> Exit"});
    ui.BlankMenuValues();
    SetMenuValueNumber(ui, 1, lo);
    SetMenuValueNumber(ui, 2, hi);
    SetMenuValueNumber(ui, 3, step);
    int position = 4;
    ui.MenuHasValues = true;
    ui.RunMenu(kFrameSolid, wb.MenuKey, position);
    ui.MenuHasValues = false;
    ui.FullScreen();
    ui.Screen().GotoXY(2, 20);
    // An empty or unreadable entry (or Esc) gives 0.0.
    switch (position) {
      case 1:
        InputReal(ui, kFrameSingle, "Input lower x value: ", lo, wb.InputOk);
        break;
      case 2:
        InputReal(ui, kFrameSingle, "Input upper x value: ", hi, wb.InputOk);
        break;
      case 3:
        InputReal(ui, kFrameSingle, "Input x increment: ", step, wb.InputOk);
        break;
      case 4:
        return true;
      default:
        return false;
    }
  }
}

void ShowWorking(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.FillMenuLines({" ", "  WORKING  ", " "});
  ui.ReverseColours();
  ui.ShowNotice(kFrameDouble, false);
  ui.NormalColours();
  ui.FullScreen();
}

// `prefix` in front of the dependent column's name, within the text limit.
void PrefixName(Workbench& wb, const std::string& prefix) {
  std::string& name = wb.VariableName[static_cast<std::size_t>(wb.DependentVar)];
  name = prefix + name;
  if (name.size() > static_cast<std::size_t>(kMaxText)) name.resize(kMaxText);
}

}  // namespace

void FillTable(Workbench& wb, FillKind kind, double lo, double hi, double step) {
  wb.NoData = false;
  // The equation works in the transposed variables, so the rows are in them
  // too (the range is the transposed one): the transposes become x and y
  // again, or they would be applied to the rows a second time and the table
  // would no longer lie on the equation.
  CompileStoredFormula(wb, FormulaMode::kXTranspose, "x");
  CompileStoredFormula(wb, FormulaMode::kYTranspose, "y");
  if (kind == FillKind::kSlope) PrefixName(wb, "derivative ");
  if (kind == FillKind::kIntegral) PrefixName(wb, "integral ");
  auto& xs = wb.DataSet[static_cast<std::size_t>(wb.IndependentVar)];
  auto& ys = wb.DataSet[static_cast<std::size_t>(wb.DependentVar)];
  const int row = wb.EquationPointer[1];

  wb.PointCount = 0;
  wb.MathErrorFlag = false;
  double x = lo;
  bool done = false;
  do {
    const int i = ++wb.PointCount;
    wb.DataSet[kColumnWeight][i] = 1.0;
    xs[i] = x;
    switch (kind) {
      case FillKind::kValue:
        ys[i] = EvaluateActive(ActiveEquationOf(wb), wb, row, x);
        break;
      case FillKind::kSlope:
        ys[i] = Slope(ActiveEquationOf(wb), wb, wb.EquationPointer[1], x);
        break;
      case FillKind::kIntegral:
        if (i == 1) {
          ys[i] = 0.0;
        } else {
          double width = 0.0;
          ys[i] = ys[i - 1] + SimpsonIntegral(ActiveEquationOf(wb), wb, wb.EquationPointer[1],
                                              xs[i - 1], x, kIntegralPanels, width);
        }
        break;
    }
    if (x == hi) done = true;
    // From the count, so that no rounding accumulates over the rows.
    x = lo + wb.PointCount * step;
    if (x > hi || (step > 0.0 && hi - x <= kEndTolerance * step)) x = hi;
  } while (wb.PointCount < kMaxPoints && !done);
}

void FillDataFromEquation(Workbench& wb) {
  auto& ui = wb.ui;
  if (EquationMissing(wb)) {
    NoEquationNotice(wb);
    return;
  }
  if (!wb.NoData && !DataMayBeReplaced(wb)) return;

  DrawHeader(wb);
  ui.Screen().GotoXY(10, 10);
  const int kind = AskMenu(wb, "Fill Data From Equation", kKindTexts);
  if (kind < 1 || kind > 3) return;

  double lo = wb.Plot.UserXmin;
  double hi = wb.Plot.UserXmax;
  if (!wb.NoData) {
    PrepareWorkData(wb, wb, wb, wb);
    lo = wb.WorkXmin;
    hi = wb.WorkXmax;
  }
  double step = GuardedDivide(hi - lo, 10.0, wb.MathErrorFlag);
  if (!AskRange(wb, kKindTexts[static_cast<std::size_t>(kind - 1)], lo, hi, step)) return;

  ShowWorking(wb);
  FillTable(wb, static_cast<FillKind>(kind), lo, hi, step);
  SpreadsheetEditor(wb);
}

}  // namespace velmor
