/*
 * Sets up the shared value-at-x screen to show y itself, computed by one evaluation of the active
 * equation.
 */
#include "workbench/analysis/evaluate_screen.h"

#include "workbench/analysis/value_at_x_screen.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/workbench.h"

namespace velmor {

void EvaluateScreen(Workbench& wb) {
  const ValueAtXScreen screen{
      .banner = " EVALUATE EQUATION ",
      .menu_title = "Calculate Y Given X",
      .output_item = " Y output",
      .note = {},
      .value =
          [](Workbench& w, double x) {
            // The workbench also serves as the flags argument, so what the evaluation records
            // there is still present after the call.
            return EvaluateActive(ActiveEquationOf(w), w, w.EquationPointer[1], x);
          },
      // The mark of the last evaluation stays until the next one.
      .range_mark_per_pass = false,
      .clear_row_24 = true,
      .input_row = 20,
  };
  RunValueAtXScreen(wb, screen);
}

}  // namespace velmor
