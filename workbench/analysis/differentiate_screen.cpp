/*
 * Describes the slope screen as data, with its texts, input row and a function from x to dy/dx,
 * and leaves the dialogue itself to RunValueAtXScreen.
 */
#include "workbench/analysis/differentiate_screen.h"

#include "workbench/analysis/slope.h"
#include "workbench/analysis/value_at_x_screen.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/workbench.h"

namespace velmor {

void DifferentiateScreen(Workbench& wb) {
  const ValueAtXScreen screen{
      .banner = " DIFFERENTIATE ",
      .menu_title = "Calculate Slope at X",
      .output_item = " dy/dx output",
      .note = {"The slope is approximated", " by evaluating function", " at small steps about X "},
      .value =
          [](Workbench& w, double x) {
            const double slope = Slope(ActiveEquationOf(w), w, w.EquationPointer[1], x);
            // Evaluated once more at x itself, so the range mark describes x.
            EvaluateActive(ActiveEquationOf(w), w, w.EquationPointer[1], x);
            // The result of the extra evaluation is dropped; only the slope is shown. That call
            // must stay after Slope, or the mark would belong to a neighbouring x.
            return slope;
          },
      .range_mark_per_pass = true,
      .clear_row_24 = false,
      .input_row = 15,
  };
  RunValueAtXScreen(wb, screen);
}

}  // namespace velmor
