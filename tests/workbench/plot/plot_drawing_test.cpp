// The plot on the graphics screen, read back pixel by pixel at positions
// worked out from the layout rules: margins from the texts' extents, the
// frame, tick labels, data point circles and the curves' line styles.

#include <cmath>

#include "plot_fixture.h"
#include "workbench/plot/data_points.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/plot/plot_coordinates.h"
#include "workbench/session/session.h"
#include "workbench/spline/spline_build.h"

namespace velmor::testing {
namespace {

// Five points of y = x^2 and the parabola through them, on the 640x480
// screen (largest column 639, row 479):
// - title "Velmor Results" at magnification 2 is 16 high, the blank
//   subtitle 8: PlotTop = 3*2 + 16 + 8 = 30;
// - Y axis 0..25 in steps of 5, labels 3 wide (24 pixels), the vertical Y
//   label 8 high: PlotLeft = 3*2 + 8 + 24 + 2 = 40;
// - X axis 1..5 in ones, labels 2 wide (16 pixels): right margin 2*16/3 = 10;
// - bottom margin 3*2 + 8 (X label) + 8 (tick labels) + 2, plus 8 for the
//   date: 32;
// - so the frame spans (40, 30)..(629, 447): 589 by 417.
class ParabolaPlot : public PlotTest {
 protected:
  void SetUp() override {
    PointsOf({1, 2, 3, 4, 5}, [](double x) { return x * x; });
    Quadratic(1, 0, 0, 1);
  }
  static constexpr int kLeft = 40, kTop = 30, kRight = 629, kBottom = 447;
  // Pixel of an axis value pair on this layout.
  static int Column(double x) { return kLeft + static_cast<int>(std::round(589 * (x - 1) / 4)); }
  static int RowOf(double y) { return kTop + static_cast<int>(std::round(417 * (25 - y) / 25)); }
};

TEST_F(ParabolaPlot, LayoutAndFrame) {
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_EQ(wb.Layout.PlotTop, kTop);
  EXPECT_EQ(wb.Layout.PlotLeft, kLeft);
  EXPECT_EQ(wb.Layout.PlotRightMargin, 10);
  EXPECT_EQ(wb.Layout.PlotBottomMargin, 32);
  EXPECT_EQ(wb.Layout.PlotWidth, kRight - kLeft);
  EXPECT_EQ(wb.Layout.PlotHeight, kBottom - kTop);
  EXPECT_EQ(wb.Scaling.AxisYmin, 0);
  EXPECT_EQ(wb.Scaling.AxisYmax, 25);

  // Every pixel of the frame's four sides.
  EXPECT_EQ(LitIn(kLeft, kTop, kRight, kTop), kRight - kLeft + 1);
  EXPECT_EQ(LitIn(kLeft, kBottom, kRight, kBottom), kRight - kLeft + 1);
  EXPECT_EQ(LitIn(kLeft, kTop, kLeft, kBottom), kBottom - kTop + 1);
  EXPECT_EQ(LitIn(kRight, kTop, kRight, kBottom), kBottom - kTop + 1);
  // Nothing right outside it (away from the corner points' circles).
  EXPECT_EQ(LitIn(kLeft - 1, 50, kLeft - 1, 400), 0);
  EXPECT_EQ(LitIn(kRight + 1, 50, kRight + 1, 400), 0);
  EXPECT_EQ(LitIn(60, kTop - 1, 600, kTop - 1), 0);
  EXPECT_EQ(LitIn(60, kBottom + 1, 600, kBottom + 1), 0);
}

TEST_F(ParabolaPlot, DataPointCircleAndCentre) {
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  // (3, 9) at column 40 + round(589 * 2 / 4) = 335, row 30 + round(417 * 16 / 25) = 297.
  const int cx = Column(3), cy = RowOf(9);
  ASSERT_EQ(cx, 335);
  ASSERT_EQ(cy, 297);
  EXPECT_EQ(FrameColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 3) + kLeft, cx);
  EXPECT_TRUE(Lit(cx, cy));
  // The automatic radius on a screen whose largest row is 479: 479/50 + 1 = 10.
  EXPECT_TRUE(Lit(cx + 10, cy));
  EXPECT_TRUE(Lit(cx - 10, cy));
  EXPECT_TRUE(Lit(cx, cy + 10));
  EXPECT_FALSE(Lit(cx + 12, cy));
  EXPECT_FALSE(Lit(cx + 5, cy + 5));  // inside, off the curve
}

TEST_F(ParabolaPlot, PointOfWeightZeroIsTwoPixelsSmaller) {
  Weighted({{1, 1, 1}, {2, 4, 1}, {3, 9, 0}, {4, 16, 1}, {5, 25, 1}});
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  const int cx = Column(3), cy = RowOf(9);
  EXPECT_TRUE(Lit(cx, cy + 8));
  EXPECT_FALSE(Lit(cx, cy + 10));
  EXPECT_TRUE(Lit(Column(4), RowOf(16) + 10));
}

TEST_F(ParabolaPlot, TickLabelBoxes) {
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  // " 25" right/centre at (40 - 2 - 2, 30): columns 13..36, rows 26..33; the
  // leading blank leaves columns 13..20 dark.
  EXPECT_GT(LitIn(21, 26, 36, 33), 10);
  EXPECT_EQ(LitIn(13, 26, 20, 33), 0);
  EXPECT_EQ(LitIn(37, 26, 39, 33), 0);
  EXPECT_EQ(LitIn(13, 22, 36, 25), 0);
  // "  0" at the axis minimum, row 447: the digit in columns 29..36.
  EXPECT_GT(LitIn(29, 443, 36, 450), 5);
  EXPECT_EQ(LitIn(13, 443, 28, 450), 0);
  // " 3" centre/top at column 40 + trunc(589 * 2 / 4) = 334, row 447 + 2 + 2:
  // the box is columns 326..341, rows 451..458, the digit in 334..341.
  EXPECT_GT(LitIn(334, 451, 341, 458), 5);
  EXPECT_EQ(LitIn(326, 451, 333, 458), 0);
  EXPECT_EQ(LitIn(326, 448, 341, 450), 0);
}

TEST_F(ParabolaPlot, TitleLabelsAndDate) {
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  // "Velmor Results", 14 characters at 16 pixels, centred at 319 from row 2.
  EXPECT_GT(LitIn(207, 2, 430, 17), 100);
  EXPECT_EQ(LitIn(0, 2, 205, 17), 0);
  // "y data" reads upwards, its box's right column at 2 + 8 = 10: 3..10.
  EXPECT_GT(LitIn(3, 200, 10, 280), 20);
  EXPECT_EQ(LitIn(0, 30, 2, 447), 0);
  // "x data" centre/bottom at (40 + 589/2, 479 - 2 - 8 - 2): rows 460..467.
  EXPECT_GT(LitIn(310, 460, 360, 467), 20);
  // The date, right/bottom at (637, 477).
  EXPECT_GT(LitIn(560, 470, 637, 477), 10);
  EXPECT_EQ(LitIn(638, 470, 639, 479), 0);
}

TEST_F(ParabolaPlot, WithoutDateTheBottomMarginShrinksByOneLabelHeight) {
  wb.Plot.AnnotateGraph = false;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_EQ(wb.Layout.PlotBottomMargin, 24);
  EXPECT_EQ(LitIn(kLeft, 455, kRight, 455), kRight - kLeft + 1);
  EXPECT_EQ(LitIn(500, 468, 639, 479), 0);
  // The X label sits at the bottom: rows 470..477.
  EXPECT_GT(LitIn(310, 470, 360, 477), 20);
}

TEST_F(ParabolaPlot, PointsOnTheFrameEdgeAreDrawnOnesJustOutsideAreNot) {
  wb.Plot.UserSizedXrange = true;
  wb.Plot.UserXmin = 1;
  wb.Plot.UserXmax = 4;  // axis 1..4
  Points({{1, 1}, {4, 16}, {4.05, 16.4}, {2, 4}, {3, 9}, {5, 25}});
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  ASSERT_EQ(wb.Scaling.AxisXmax, 4);
  const int right = wb.Layout.PlotLeft + wb.Layout.PlotWidth;
  const int row16 = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 16);
  const int row_outside = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 16.4);
  EXPECT_TRUE(Lit(right - 10, row16));  // the circle of (4, 16)
  // (4.05, 16.4) would have its circle's top at row_outside - 10.
  EXPECT_FALSE(Lit(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 4.05), row_outside - 10));
}

TEST(ToPixelTest, RoundsAndClamps) {
  struct Case {
    double v;
    int pixel;
  } cases[] = {{0.49, 0}, {2.5, 3}, {-2.5, -3}, {19999.6, 20000}, {1e9, 20000}, {-1e300, -20000}};
  for (const Case& c : cases) EXPECT_EQ(ToPixel(c.v), c.pixel) << c.v;
}

TEST(PointRadiusTest, AutomaticAndManual) {
  struct Case {
    bool manual;
    int size, max_y, radius;
  } cases[] = {{false, 4, 479, 10}, {false, 4, 199, 5}, {false, 4, 349, 7}, {true, 3, 479, 3}};
  platform::HeadlessBackend backend;
  platform::Console console(backend);
  Session wb(console);
  for (const Case& c : cases) {
    wb.Plot.UserPointSize = c.manual;
    wb.Plot.PointSize = c.size;
    EXPECT_EQ(PointRadius(wb, c.max_y), c.radius) << c.max_y;
  }
}

// Five constant curves y = 1..5 on a manual Y axis 0..10 over X 1..10, grid
// as tick marks only: PlotLeft 40, right margin 2*24/3 = 16, so the frame
// is (40, 30)..(623, 447); curve c lies on row 30 + round(417 (10 - c) / 10).
class CurveStyles : public PlotTest {
 protected:
  void SetUp() override {
    for (int c = 1; c <= 5; ++c) Constant(c, c);
    wb.DisplayCurveCount = 5;
    wb.Plot.ProgCalcsYrange = false;
    wb.Plot.UserYmin = 0;
    wb.Plot.UserYmax = 10;
    wb.Plot.GridPattern = false;
    ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
    ASSERT_EQ(wb.Layout.PlotLeft, 40);
    ASSERT_EQ(wb.Layout.PlotWidth, 583);
  }
  static int CurveRow(int c) { return 30 + static_cast<int>(std::round(417 * (10.0 - c) / 10)); }
  int LitInRow(int row) const { return LitIn(60, row, 600, row); }
  static constexpr int kColumns = 600 - 60 + 1;
};

TEST_F(CurveStyles, EachCurveInItsLineStyle) {
  struct Case {
    int curve;
    bool solid;  // every pixel along the middle row
    int rows;    // thickness
  } cases[] = {{1, true, 1}, {2, false, 1}, {3, true, 3}, {4, false, 3}, {5, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    const int row = CurveRow(c.curve);
    if (c.solid)
      EXPECT_EQ(LitInRow(row), kColumns);
    else
      EXPECT_LT(LitInRow(row), kColumns * 3 / 4);
    EXPECT_GT(LitInRow(row), kColumns / 3);
    const bool thick = c.rows == 3;
    EXPECT_EQ(LitInRow(row - 1) > 0, thick);
    EXPECT_EQ(LitInRow(row + 1) > 0, thick);
    EXPECT_EQ(LitInRow(row - 2), 0);
    EXPECT_EQ(LitInRow(row + 2), 0);
  }
}

TEST_F(CurveStyles, GridTickMarksPointInwardFromBothEdges) {
  // Y ticks at 1..9: marks of (10 - 1) / 100 of the X range, about 6 pixels.
  const int row = CurveRow(7);
  EXPECT_EQ(LitIn(41, row, 45, row), 5);
  EXPECT_EQ(LitIn(618, row, 622, row), 5);
  EXPECT_EQ(LitIn(60, row, 600, row), 0);
  // X ticks at 2..9: marks of 10 / 75 of the Y range, about 6 pixels.
  const int column = 40 + static_cast<int>(std::round(583 * (5.0 - 1) / 9));
  EXPECT_EQ(LitIn(column, 31, column, 35), 5);
  EXPECT_EQ(LitIn(column, 442, column, 446), 5);
  EXPECT_EQ(LitIn(column, 60, column, 230), 0);
}

TEST_F(PlotTest, DottedGridAcrossTheFrame) {
  Constant(1, 5);
  wb.Plot.ProgCalcsYrange = false;
  wb.Plot.UserYmin = 0;
  wb.Plot.UserYmax = 10;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  const int row = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 7);
  // Pattern 1111h: one pixel on, three off.
  const int lit = LitIn(60, row, 599, row);
  EXPECT_EQ(lit, (599 - 60 + 1) / 4);
}

TEST_F(PlotTest, ACurveThatCannotBeEvaluatedLeavesAGap) {
  UserEquation("X^0.5");
  wb.Plot.UserXmin = -4;
  wb.Plot.UserXmax = 4;
  wb.Plot.GridPattern = false;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_TRUE(wb.MathErrorFlag);
  const int top = wb.Layout.PlotTop + 10;
  const int bottom = wb.Layout.PlotTop + wb.Layout.PlotHeight - 10;
  for (double x : {-3.5, -2.0, -0.5})
    EXPECT_EQ(LitIn(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x), top,
                    ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x), bottom),
              0)
        << x;
  for (double x : {0.5, 2.0, 3.5})
    EXPECT_GT(LitIn(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x), top,
                    ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, x), bottom),
              0)
        << x;
}

TEST_F(PlotTest, IntegrationOfANegativeFunctionShadesDownFromTheZeroLine) {
  UserEquation("0-X");  // negative over the default X range 1..10
  wb.IntegrationDone = true;
  wb.IntegrationLow = 2;
  wb.IntegrationHigh = 5;
  wb.NetArea = -10.5;
  wb.Plot.GridPattern = false;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_EQ(wb.Scaling.AxisYmax, 0);  // widened up to the zero line
  const int zero = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 0);
  EXPECT_EQ(zero, wb.Layout.PlotTop);
  // At x = 3.5 (a sample) the shading runs from the zero line to y = -3.5,
  // three pixels wide; at x = 7 there is only the curve.
  const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 3.5);
  const int curve = ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, -3.5);
  EXPECT_EQ(LitIn(column - 1, zero + 10, column + 1, curve - 2), 3 * (curve - 2 - zero - 10 + 1));
  const int beyond = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 7);
  EXPECT_LT(
      LitIn(beyond, zero + 10, beyond, ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, -7) - 5),
      2);
}

TEST_F(PlotTest, IntegrationBeyondTheDataWidensTheXAxisAndTheCurve) {
  Points({{1, 2}, {2, 3}, {3, 4}});
  Quadratic(1, 1, 1, 0);
  wb.IntegrationDone = true;
  wb.IntegrationLow = 0;
  wb.IntegrationHigh = 6;
  wb.Plot.GridPattern = false;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_LE(wb.Scaling.AxisXmin, 0);
  EXPECT_GE(wb.Scaling.AxisXmax, 6);
  EXPECT_EQ(wb.Scaling.DataXmin, 0);
  EXPECT_EQ(wb.Scaling.DataXmax, 6);
  // The Y axis, scaled from the data, now reaches down to 0; at x = 5.76 (a
  // shading sample) the curve y = 1 + x is above the frame, so the shading
  // fills the whole column inside it.
  EXPECT_EQ(wb.Scaling.AxisYmin, 0);
  const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 5.76);
  const int top = wb.Layout.PlotTop;
  const int bottom = top + wb.Layout.PlotHeight;
  EXPECT_EQ(LitIn(column, top, column, bottom), bottom - top + 1);
  EXPECT_EQ(LitIn(column + 3, top + 1, column + 3, bottom - 10), 0);
}

TEST_F(PlotTest, APointToPointSplineJoinsTheDataPoints) {
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return x * x; });
  ASSERT_TRUE(Runs([&] { BuildSpline(wb, SplineKind::kPointToPoint); }));
  ASSERT_TRUE(wb.SplineReady);
  wb.Plot.GridPattern = false;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_FALSE(wb.MathErrorFlag);
  // Halfway between (2, 4) and (3, 9) the straight piece is at 6.5, not at
  // the parabola's 6.25.
  const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 2.5);
  EXPECT_GT(LitIn(column, ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 6.5) - 1, column,
                  ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 6.5) + 1),
            0);
  EXPECT_EQ(LitIn(column, ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 6.25) - 1, column,
                  ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 6.25) + 1),
            0);
}

TEST_F(PlotTest, LogLogPowerLawIsAStraightLine) {
  PointsOf({1, 10, 100, 1000}, [](double x) { return 3 * x * x; });
  UserEquation("3*X^2");
  wb.Plot.XaxisLog = true;
  wb.Plot.YaxisLog = true;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_FALSE(wb.Layout.LogError);
  EXPECT_FALSE(wb.MathErrorFlag);
  EXPECT_FALSE(wb.Scaling.XlogLinearSteps);
  EXPECT_DOUBLE_EQ(wb.Scaling.AxisXmin, 0);
  EXPECT_DOUBLE_EQ(wb.Scaling.AxisXmax, 3);
  // The data points' centres, and the line halfway between two of them.
  for (double x : {1.0, 10.0, 100.0, 1000.0})
    EXPECT_TRUE(Lit(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, std::log10(x)),
                    ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, std::log10(3 * x * x))))
        << x;
  const double mid = 1.5;  // log10 x
  const int column = ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, mid);
  EXPECT_GT(
      LitIn(column,
            ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, std::log10(3.0) + 2 * mid) - 1,
            column,
            ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, std::log10(3.0) + 2 * mid) + 1),
      0);
}

TEST_F(PlotTest, LogarithmOfDataAtOrBelowZeroIsAnError) {
  Points({{0, 1}, {1, 2}, {2, 3}});
  wb.Plot.XaxisLog = true;
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  // The decades start from the guarded logarithm of 0, -100; the point at 0
  // is left out, the others are drawn.
  EXPECT_TRUE(wb.MathErrorFlag);
  EXPECT_DOUBLE_EQ(wb.Scaling.AxisXmin, -100);
  EXPECT_TRUE(Lit(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 0),
                  ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 2)));
  EXPECT_TRUE(Lit(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, std::log10(2)),
                  ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 3)));
}

TEST_F(PlotTest, NothingToDrawWithoutDataEquationOrCurve) {
  EXPECT_FALSE(DrawPlot(wb, wb.Graphics));
  EXPECT_EQ(LitIn(0, 0, 639, 479), 0);
}

TEST_F(PlotTest, ACurveWithoutDataTakesTheUserXRange) {
  Quadratic(1, 0, 0, 1);
  ASSERT_TRUE(DrawPlot(wb, wb.Graphics));
  EXPECT_EQ(wb.Scaling.AxisXmin, 1);
  EXPECT_EQ(wb.Scaling.AxisXmax, 10);
  EXPECT_EQ(wb.Scaling.AxisYmin, 0);
  EXPECT_EQ(wb.Scaling.AxisYmax, 100);
  EXPECT_TRUE(Lit(ScreenColumn(wb.Layout, wb.Scaling, wb.MathErrorFlag, 10),
                  ScreenRow(wb.Layout, wb.Scaling, wb.MathErrorFlag, 100)));
}

}  // namespace
}  // namespace velmor::testing
