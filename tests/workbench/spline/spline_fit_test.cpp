// Spline builds and their evaluation: point-to-point, the cubic spline with
// one cubic over the end intervals, the tension blend, the point counts each
// kind needs and the interval an x falls in.

#include "workbench/spline/spline_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "spline_fixture.h"
#include "workbench/spline/spline_build.h"
#include "workbench/spline/spline_eval.h"
#include "workbench/spline/spline_from_data.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/spline_tables.h"
#include "workbench/state/work_data.h"

namespace velmor::testing {
namespace {

// Relative closeness for values that go through a linear solve.
void ExpectClose(double actual, double expected, double x) {
  EXPECT_NEAR(actual, expected, 1e-11 * std::max(1.0, std::fabs(expected))) << "at x = " << x;
}

// Uneven, not symmetric abscissas: nothing cancels by accident.
double Curve(double x) {
  return x * x * x - 2.0 * x;
}
double OtherCubic(double x) {
  return 0.5 * x * x * x - x * x + 3.0;
}

class SplineFitTest : public SplineTest {
 protected:
  // Six points from no polynomial of low degree.
  void Bumpy() { Points({{0, 0}, {1, 2}, {2.5, 1}, {3, 4}, {4.5, 3}, {6, -1}}); }
  std::vector<double> Sample() {
    std::vector<double> values;
    for (double x = -1.0; x <= 7.0; x += 0.125) values.push_back(At(x));
    return values;
  }
};

TEST_F(SplineFitTest, PointToPointIsExactAtKnotsAndStraightBetween) {
  Points({{0, 1}, {1, 3}, {3, -1}, {4, 0}});
  ASSERT_TRUE(Build('P'));
  ASSERT_TRUE(wb.SplineReady);
  EXPECT_EQ(wb.EquationKind, kSpline);
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_FALSE(wb.TensionedSpline);
  EXPECT_EQ(wb.SplineKnotCount, 4);
  struct Case {
    double x, y;
  };
  // Knots, midpoints, and the end segments extended beyond the data.
  const Case cases[] = {{0, 1},      {0.5, 2}, {1, 3},   {2, 1}, {3, -1},
                        {3.5, -0.5}, {4, 0},   {-1, -1}, {5, 1}, {2.75, -0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(At(c.x), c.y) << "at x = " << c.x;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(wb.SplineC[k], 0.0);
    EXPECT_EQ(wb.SplineD[k], 0.0);
  }
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(SplineFitTest, TwoPointsMakeAStraightLine) {
  Points({{2, 5}, {4, 9}});
  ASSERT_TRUE(Build('P'));
  EXPECT_DOUBLE_EQ(At(3), 7);
  EXPECT_DOUBLE_EQ(At(10), 21);
  EXPECT_DOUBLE_EQ(At(0), 1);
}

TEST_F(SplineFitTest, FourPointsGiveTheCubicThroughThem) {
  PointsOf({-1.5, -0.25, 1, 2.75}, Curve);
  ASSERT_TRUE(Build('C'));
  ASSERT_TRUE(wb.SplineReady);
  EXPECT_EQ(wb.EquationKind, kSpline);
  for (double x : {-3.0, -1.5, -1.0, 0.0, 0.3, 1.0, 1.7, 2.75, 4.0})
    ExpectClose(At(x), Curve(x), x);
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(SplineFitTest, PointsFromOneCubicAreReproducedBetweenAndBeyondTheKnots) {
  PointsOf({-2, -1.25, 0, 0.5, 1.75, 3, 3.5, 5}, OtherCubic);
  ASSERT_TRUE(Build('C'));
  for (double x = -4.0; x <= 7.0; x += 0.3) ExpectClose(At(x), OtherCubic(x), x);
}

TEST_F(SplineFitTest, CubicIsSmoothWithOneCubicOverEachEndPair) {
  Bumpy();
  ASSERT_TRUE(Build('C'));
  const int n = wb.SplineKnotCount;
  ASSERT_EQ(n, 6);
  const auto& x = wb.SplineKnotX;
  for (int i = 1; i < n; ++i) {
    const double h = x[i + 1] - x[i];
    const double b = wb.SplineB[i], c = wb.SplineC[i], d = wb.SplineD[i];
    // Through both knots of the interval.
    EXPECT_NEAR(wb.SplineKnotY[i] + b * h + c * h * h + d * h * h * h, wb.SplineKnotY[i + 1],
                1e-12);
    if (i + 1 < n) {
      // Slope and curvature carry on into the next interval.
      EXPECT_NEAR(b + 2 * c * h + 3 * d * h * h, wb.SplineB[i + 1], 1e-12) << "knot " << i + 1;
      EXPECT_NEAR(2 * c + 6 * d * h, 2 * wb.SplineC[i + 1], 1e-12) << "knot " << i + 1;
    }
  }
  // The third derivative does not jump at the second and next-to-last knot.
  EXPECT_NEAR(wb.SplineD[1], wb.SplineD[2], 1e-12);
  EXPECT_NEAR(wb.SplineD[n - 2], wb.SplineD[n - 1], 1e-12);
  // The ends are not held straight: the curvature there is the data's.
  EXPECT_GT(std::fabs(wb.SplineC[1]), 0.1);
  EXPECT_GT(std::fabs(wb.SplineC[n - 1] + 3 * wb.SplineD[n - 1] * (x[n] - x[n - 1])), 0.1);
}

TEST_F(SplineFitTest, TensionOneIsThePointToPointLineAndZeroTheCubic) {
  Bumpy();
  ASSERT_TRUE(Build('P'));
  const std::vector<double> straight = Sample();
  ASSERT_TRUE(Build('C'));
  const std::vector<double> cubic = Sample();

  wb.SplineTension = 1.0;
  ASSERT_TRUE(Build('T'));
  EXPECT_TRUE(wb.TensionedSpline);
  EXPECT_EQ(wb.EquationKind, kSpline);
  std::vector<double> tensioned = Sample();
  for (std::size_t i = 0; i < straight.size(); ++i) EXPECT_DOUBLE_EQ(tensioned[i], straight[i]);

  wb.SplineTension = 0.0;
  ASSERT_TRUE(Build('T'));
  tensioned = Sample();
  for (std::size_t i = 0; i < cubic.size(); ++i) EXPECT_NEAR(tensioned[i], cubic[i], 1e-12);

  // Between the two: a quarter of the way from the cubic to the line.
  wb.SplineTension = 0.25;
  ASSERT_TRUE(Build('T'));
  tensioned = Sample();
  for (std::size_t i = 0; i < cubic.size(); ++i)
    EXPECT_NEAR(tensioned[i], 0.75 * cubic[i] + 0.25 * straight[i], 1e-12);

  // Another kind built afterwards is not tensioned.
  ASSERT_TRUE(Build('C'));
  EXPECT_FALSE(wb.TensionedSpline);
}

TEST_F(SplineFitTest, TooFewPointsShowTheFatalErrorNoticeAndBuildNothing) {
  struct Case {
    int kind;
    int points;
    const char* count_line;
    const char* kind_row;  // columns 24..56 of row 14
  };
  const Case cases[] = {
      {'P', 0, "greater than or equal to 2", "█   for Point-to-Point lines    █"},
      {'P', 1, "greater than or equal to 2", "█   for Point-to-Point lines    █"},
      {'C', 2, "greater than or equal to 4", "█       for Cubic Spline        █"},
      {'C', 3, "greater than or equal to 4", "█       for Cubic Spline        █"},
      {'T', 3, "greater than or equal to 4", "█     for Tensioned Spline      █"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.kind)) + " with " + std::to_string(c.points));
    wb.PointCount = 0;
    for (int i = 1; i <= c.points; ++i) {
      wb.DataSet[kColumnX][i] = i;
      wb.DataSet[kColumnY][i] = i * i;
    }
    wb.PointCount = c.points;
    wb.SplineReady = true;  // a spline from before is discarded
    wb.NoEquation = false;
    wb.EquationKind = kUserDefined;
    const int bells = backend.Bells();
    EXPECT_FALSE(Build(c.kind));  // waits at HIT KEY TO CONTINUE
    // The solid box of columns 24..56, rows 9..15 with its title.
    EXPECT_EQ(Cells(9, 24, 26), "▄▄▄");
    EXPECT_EQ(Cells(10, 24, 56), "█          FATAL ERROR          █");
    EXPECT_EQ(Cells(12, 24, 56), "█ Number of data points must be █");
    EXPECT_EQ(Cells(13, 24, 56), std::string("█  ") + c.count_line + "   █");
    EXPECT_EQ(Cells(14, 24, 56), c.kind_row);
    EXPECT_EQ(Cells(15, 24, 26), "▀▀▀");
    EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));
    EXPECT_EQ(backend.Bells(), bells + 1);

    Key(' ');
    ASSERT_TRUE(Build(c.kind));
    EXPECT_FALSE(wb.SplineReady);
    EXPECT_TRUE(wb.NoEquation);
    EXPECT_EQ(wb.EquationKind, kUserDefined);  // a failed build keeps the kind
  }
}

TEST_F(SplineFitTest, TheLeastPointsEachKindTakesAreEnough) {
  Points({{1, 1}, {2, 0}});
  EXPECT_TRUE(Build('P'));
  EXPECT_TRUE(wb.SplineReady);
  Points({{1, 1}, {2, 0}, {3, 5}, {4, 2}});
  EXPECT_TRUE(Build('C'));
  EXPECT_TRUE(wb.SplineReady);
  EXPECT_TRUE(Build('T'));
  EXPECT_TRUE(wb.SplineReady);
}

TEST_F(SplineFitTest, UnsortedDataAreSortedFirst) {
  Points({{2.75, Curve(2.75)}, {-1.5, Curve(-1.5)}, {1, Curve(1)}, {-0.25, Curve(-0.25)}});
  ASSERT_TRUE(Build('C'));
  EXPECT_EQ(wb.SplineKnotX[1], -1.5);
  EXPECT_EQ(wb.SplineKnotX[4], 2.75);
  ExpectClose(At(0.6), Curve(0.6), 0.6);
}

TEST_F(SplineFitTest, AKnotBelongsToTheIntervalOnItsLeft) {
  // Hand-made tables whose two intervals give different values at the
  // middle knot: interval 1 is 0 + d, interval 2 is 10 + 2d.
  wb.SplineKnotCount = 3;
  wb.SplineKnotX[1] = 0, wb.SplineKnotX[2] = 1, wb.SplineKnotX[3] = 2;
  wb.SplineKnotY[1] = 0, wb.SplineKnotY[2] = 10, wb.SplineKnotY[3] = 20;
  wb.SplineB[1] = 1, wb.SplineB[2] = 2;
  struct Case {
    double x, y;
  };
  const Case cases[] = {{-1, -1}, {0, 0}, {0.5, 0.5}, {1, 1}, {1.5, 11}, {2, 12}, {3, 14}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(At(c.x), c.y) << "at x = " << c.x;
}

TEST_F(SplineFitTest, EvaluationOutsideTheWorkingRangeIsMarked) {
  Points({{0, 1}, {1, 3}, {3, -1}, {4, 0}});
  ASSERT_TRUE(Build('P'));
  struct Case {
    double x;
    bool outside;
  };
  const Case cases[] = {{-0.001, true}, {0, false},  {2, false},
                        {4, false},     {4.5, true}, {1, false}};
  for (const auto& c : cases) {
    At(c.x);
    EXPECT_EQ(wb.OutsideDataRange, c.outside) << "at x = " << c.x;
  }
}

TEST_F(SplineFitTest, HugeValuesAreGuardedAndStayFinite) {
  Points({{0, 0}, {1, 1e200}, {2, 0}, {3, 1e200}, {4, 0}});
  ASSERT_TRUE(Build('C'));
  EXPECT_TRUE(wb.MathErrorFlag);
  for (double x : {-1e60, -1.0, 0.5, 2.5, 3.9, 1e60}) EXPECT_TRUE(std::isfinite(At(x))) << x;

  wb.MathErrorFlag = false;
  Points({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
  ASSERT_TRUE(Build('C'));
  EXPECT_FALSE(wb.MathErrorFlag);
  EXPECT_TRUE(std::isfinite(At(1e40)));  // d cubed passes 10^100
  EXPECT_TRUE(wb.MathErrorFlag);
}

// The build and the evaluation take only the records they read and write: a
// working data set of more points than the interactive workbench holds, with
// no workbench and no screen, gives back the one cubic its points lie on.
TEST(SplineRecords, BuildFromAWorkingDataSetAloneReproducesItsCubic) {
  constexpr int kPoints = 3 * kMaxPoints;
  WorkData work;
  MakeRoomForWork(work, kPoints);
  for (int i = 1; i <= kPoints; ++i) {
    const double x = 0.01 * i + 0.003 * (i % 3);
    work.WorkX[i] = x;
    work.WorkY[i] = OtherCubic(x);
    work.WorkW[i] = 1.0;
  }
  work.WorkCount = kPoints;
  work.WorkXmin = work.WorkX[1];
  work.WorkXmax = work.WorkX[kPoints];

  const SplineSettings settings;
  SplineTables tables;
  EquationState equation;
  EvaluationFlags flags;
  ASSERT_TRUE(FitPreparedSpline(work, tables, equation, flags, SplineKind::kCubic));
  EXPECT_TRUE(equation.SplineReady);
  EXPECT_FALSE(equation.NoEquation);
  EXPECT_EQ(equation.EquationKind, kSpline);
  EXPECT_EQ(tables.SplineKnotCount, kPoints);

  for (const double x : {0.5, 3.0045, work.WorkX[kPoints - 1], 6.2}) {
    EXPECT_NEAR(EvaluateSpline(tables, settings, work, flags, x), OtherCubic(x),
                1e-8 * std::max(1.0, std::fabs(OtherCubic(x))))
        << "at x = " << x;
    EXPECT_EQ(flags.OutsideDataRange, x > work.WorkXmax) << "at x = " << x;
  }
  EXPECT_FALSE(flags.MathErrorFlag);
}

}  // namespace
}  // namespace velmor::testing
