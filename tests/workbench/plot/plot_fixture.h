#pragma once
// A headless workbench whose graphics screen has a display to be shown on,
// with helpers to put data and an equation in place and to read pixels of
// the plot.

#include <string>

#include "support/counting_display.h"
#include "workbench/fitting/fitting_fixture.h"

namespace velmor::testing {

class PlotTest : public FittingTest {
 protected:
  PlotTest() {
    wb.Graphics.ConnectDisplay(&display, "");
    wb.Plot.AnnotateGraph = true;
  }

  // y = a + b x + c x^2 as candidate row `row`, the active equation.
  void Quadratic(int row, double a, double b, double c) {
    Candidate(row, 1, {{1, 1}, {2, 1}, {3, 1}}, {a, b, c});
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
  // y = c as candidate row `row`.
  void Constant(int row, double c) {
    Candidate(row, 1, {{1, 1}}, {c});
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
  void UserEquation(const std::string& formula) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, formula));
    wb.UserEquation = formula;
    wb.EquationKind = kUserDefined;
    wb.NoEquation = false;
  }

  bool Lit(int x, int y) const { return wb.Graphics.GetPixel(x, y) != 0; }
  // Lit pixels in the rectangle (corners included).
  int LitIn(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += Lit(x, y) ? 1 : 0;
    return n;
  }

  CountingDisplay display;
};

}  // namespace velmor::testing
