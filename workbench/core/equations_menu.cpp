/*
 * Runs the equation menu, whose handlers act on the active equation recorded in the workbench.
 * Entering a formula can change EquationKind, and the linearized choice reads it to decide between
 * the results and a notice.
 */
#include <array>

#include "workbench/core/group_menu.h"
#include "workbench/equation/define_equation.h"
#include "workbench/fitting/display_equation.h"
#include "workbench/fitting/results_review.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

void InputAnEquation(Workbench& wb) {
  wb.SuppressDataWarnings = true;
  // As on the curve-fitting path: only a stored equation becomes active.
  if (DefineEquation(wb, FormulaMode::kUserEquation)) wb.EquationKind = kUserDefined;
  // A compile error also cancels the pending plot and clears the math error flag, so neither
  // outlasts the failed entry.
  if (wb.CompileError) {
    wb.PlotRequest = false;
    wb.MathErrorFlag = false;
  }
}

void ChooseLinearizedEquation(Workbench& wb) {
  // Both tests are needed: the kind alone can say linear combination while NoEquation is set.
  if (wb.EquationKind == kLinearCombination && !wb.NoEquation)
    ReviewResults(wb);
  else
    NoLinearCombinationNotice(wb);
}

}  // namespace

void EquationsMenu(Workbench& wb) {
  static constexpr std::array<MenuItem, 4> kItems = {{
      {"Display Equation", true, Precheck::kNone, DisplayEquation},
      {"Print Equation", false, Precheck::kNone, PrintEquation},
      {"Input An Equation", true, Precheck::kNone, InputAnEquation},
      {"Choose Linearized Equation", false, Precheck::kNone, ChooseLinearizedEquation},
  }};
  const GroupMenu menu{"Equation Options", kFrameDouble, kItems, true};
  RunGroupMenu(wb, menu, wb.MenuChoice, wb.Positions.Equations);
}

}  // namespace velmor
