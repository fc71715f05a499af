// The report's figure taken from records alone: the data table, the plot
// settings and the active equation, with no workbench, screen or toolkit.

#include <gtest/gtest.h>

#include "workbench/report/report_figure.h"
#include "workbench/state/workbench.h"

namespace velmor::report {
namespace {

TEST(FigureFromRecords, PointsCurveResidualsAndLabels) {
  DataTable table;
  table.NoData = false;
  table.VariableName = {"", "time", "height"};
  EquationState equation;
  equation.EquationKind = kLinearCombination;
  equation.NoEquation = false;
  FitResults fits;
  fits.CandidateCount = 1;
  CandidateRow& row = fits.Candidates[1];
  row.Ytran = kTransformX;
  row.Nterms = 2;
  row.Function[1] = kFunctionOne;
  row.Xtran[1] = kTransformX;
  row.Coef[1] = 0.7;
  row.Function[2] = kFunctionX;
  row.Xtran[2] = kTransformX;
  row.Coef[2] = 1.2;
  SplineTables spline;
  SplineSettings spline_settings;
  WorkData work;
  const double ys[] = {1, 2, 2, 5};
  for (int k = 1; k <= 4; ++k) {
    work.WorkX[k] = k - 1;
    work.WorkY[k] = ys[k - 1];
    work.WorkW[k] = 1.0;
  }
  work.WorkCount = 4;
  work.WorkYAbsMinNonzero = 1.0;
  PlotSettings plot;
  EvaluationFlags flags;
  flags.MathErrorFlag = true;  // left as it was

  Figure figure;
  ASSERT_TRUE(FigureOf(table, plot, {equation, fits, spline, spline_settings, work}, flags,
                       FigureOptions{}, figure));
  EXPECT_TRUE(flags.MathErrorFlag);
  EXPECT_EQ(figure.x_label, "time");
  EXPECT_EQ(figure.y_label, "height");
  ASSERT_EQ(figure.points.size(), 4u);
  EXPECT_FALSE(figure.any_sigma);
  EXPECT_NEAR(figure.points[2].residual, 2.0 - 3.1, 1e-12);
  ASSERT_EQ(figure.curves.size(), 1u);
  EXPECT_EQ(figure.curves.front().equation, "y = 0.7 + 1.2 x");

  // Neither data nor an equation: no figure.
  table.NoData = true;
  equation.NoEquation = true;
  EXPECT_FALSE(FigureOf(table, plot, {equation, fits, spline, spline_settings, work}, flags,
                        FigureOptions{}, figure));
}

}  // namespace
}  // namespace velmor::report
