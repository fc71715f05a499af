#pragma once
// A headless workbench with an active equation of each kind, for the
// evaluate, differentiate and integrate screens.

#include <string>

#include "workbench/equation/stored_formula.h"
#include "workbench/fitting/fitting_fixture.h"
#include "workbench/spline/spline_build.h"

namespace velmor::testing {

class AnalysisTest : public FittingTest {
 protected:
  // y = a + b x + c x^2 + d x^3 as the active linear combination.
  void Cubic(double a, double b, double c = 0.0, double d = 0.0) {
    Candidate(1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {a, b, c, d});
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
  // y = the formula, a user-defined equation with constants all 1.
  void User(const std::string& formula) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, formula));
    wb.EquationKind = kUserDefined;
    wb.NoEquation = false;
  }
  // A point-to-point spline through the data table's points.
  void Spline() {
    ASSERT_TRUE(Runs([&] { BuildSpline(wb, SplineKind::kPointToPoint); }));
    ASSERT_TRUE(wb.SplineReady);
  }
};

}  // namespace velmor::testing
