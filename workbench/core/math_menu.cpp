/*
 * Offers the math tasks and lets RunGroupMenu guard and start them. CurveFit opens a further menu
 * with no equation check and marks the data as changed; the other five give way to a notice while
 * EquationMissing holds.
 */
#include <array>

#include "workbench/analysis/differentiate_screen.h"
#include "workbench/analysis/evaluate_screen.h"
#include "workbench/analysis/integration_screen.h"
#include "workbench/analysis/minimum_maximum_screen.h"
#include "workbench/analysis/root_solve_screen.h"
#include "workbench/core/group_menu.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

void MathMenu(Workbench& wb) {
  static constexpr std::array<MenuItem, 6> kItems = {{
      {"CurveFit", true, Precheck::kNone, CurveFittingOptions},
      {"Evaluate", false, Precheck::kEquation, EvaluateScreen},
      {"Integrate", false, Precheck::kEquation, IntegrationScreen},
      {"Differentiate", false, Precheck::kEquation, DifferentiateScreen},
      {"Root Solve", false, Precheck::kEquation, RootSolvingScreen},
      {"Minimum/Maximum", false, Precheck::kEquation, MinMaxScreen},
  }};
  const GroupMenu menu{"Math Options", kFrameDouble, kItems, false};
  // Positions.Math carries the menu position from one opening to the next.
  RunGroupMenu(wb, menu, wb.MenuChoice, wb.Positions.Math);
}

}  // namespace velmor
