#include <array>
#include <string>

#include "platform/system/thread_setting.h"
#include "workbench/core/group_menu.h"
#include "workbench/equation/define_equation.h"
#include "workbench/equation/work_data.h"
#include "workbench/files/choose_file.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/common_forms_screen.h"
#include "workbench/fitting/exhaustive_search.h"
#include "workbench/fitting/user_fit.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/toolkit.h"
#include "workbench/spline/spline_options.h"

namespace velmor {
namespace {

void FitToCommonForms(Workbench& wb) {
  wb.EquationKind = kLinearCombination;
  FitCommonForms(wb);
}

void ExhaustiveEquationSearch(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FillMenuLines({" ", "Checking Exhaustive Search Parameters", " "});
  ui.ShowListBox(kFrameSingle);
  // A search left before it ran keeps whatever equation was active.
  std::string ignored;  // named on standard error when the program started
  const int threads = platform::ThreadsFromEnvironment("VELMOR_THREADS", ignored);
  if (ExhaustiveSearch(wb, ChooseFile, SearchOptions{threads}))
    wb.EquationKind = kLinearCombination;
}

// A failed definition keeps the old formula, and with it whatever equation
// was active; a stored one is the active equation even when its constants
// screen is left.
void UserDefinedForm(Workbench& wb) {
  if (DefineEquation(wb, FormulaMode::kUserEquation)) wb.EquationKind = kUserDefined;
  if (wb.CompileError) {
    wb.PlotRequest = false;
    wb.MathErrorFlag = false;
    return;
  }
  if (wb.NoData) {
    NoDataNotice(wb);
    return;
  }
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  wb.ui.FullScreen();
  UserFit(wb);
}

void SplineCurve(Workbench& wb) {
  SplineOptions(wb);
  if (!wb.SplineReady) wb.PlotRequest = false;
}

}  // namespace

void CurveFittingOptions(Workbench& wb) {
  static constexpr std::array<MenuItem, 4> kItems = {{
      {"Fit to Common Equation Forms", false, Precheck::kNone, FitToCommonForms},
      {"Exhaustive Equation Search (of linear combinations)", false, Precheck::kNone,
       ExhaustiveEquationSearch},
      {"User Defined Non-Linear Equation Form", false, Precheck::kNone, UserDefinedForm},
      {"Spline Curve", false, Precheck::kNone, SplineCurve},
  }};
  wb.SuppressDataWarnings = false;
  wb.PlotRequest = true;
  const GroupMenu menu{"Curve Fitting Options", kFrameSingle, kItems, false};
  if (RunGroupMenu(wb, menu, wb.MenuKey, wb.Positions.CurveFit) == 0) wb.PlotRequest = false;
}

}  // namespace velmor
