#pragma once
// A workbench on the headless screen with the default transposes compiled,
// helpers to put points into the data table and to build and evaluate a
// spline from them.

#include <initializer_list>
#include <string>
#include <utility>

#include "support/headless_workbench.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/spline/spline_build.h"
#include "workbench/spline/spline_eval.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

class SplineTest : public HeadlessWorkbench {
 protected:
  SplineTest() {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    console.Screen().ClearWindow();
    CompileDefaultTransposes(wb);
  }

  // The data table's rows, X and Y, weight 1 unless given.
  void Points(std::initializer_list<std::pair<double, double>> points) {
    wb.PointCount = 0;
    for (const auto& [x, y] : points) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = y;
      wb.DataSet[kColumnWeight][wb.PointCount] = 1.0;
    }
    wb.NoData = wb.PointCount == 0;
  }
  template <typename F>
  void PointsOf(std::initializer_list<double> xs, F f) {
    wb.PointCount = 0;
    for (double x : xs) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = f(x);
      wb.DataSet[kColumnWeight][wb.PointCount] = 1.0;
    }
    wb.NoData = false;
  }

  // Builds the kind of menu letter 'C', 'T' or 'P'; true when it returned
  // without waiting.
  bool Build(int letter) {
    SplineKind kind = SplineKind::kCubic;
    EXPECT_TRUE(SplineKindOfLetter(letter, kind)) << letter;
    return Runs([&] { BuildSpline(wb, kind); });
  }
  // The spline's value at x, beside the screen cell At(column, row).
  double At(double x) { return EvaluateSpline(wb, wb, wb, wb, x); }
  using HeadlessWorkbench::At;

  bool Highlighted(int c, int r) const { return At(c, r).Background() == 7; }
};

}  // namespace velmor::testing
