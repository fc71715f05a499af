// The range decision of a plot over the workbench: the data range, the
// user's range settings, the sampled curves, the 2x limit and the
// widening for an integration.

#include "workbench/plot/scale_axes.h"

#include <cmath>

#include "plot_fixture.h"
#include "workbench/plot/plot_curves.h"

namespace velmor::testing {
namespace {

class ScaleAxesTest : public PlotTest {
 protected:
  void Scale() {
    wb.Scaling.CurveCount = EffectiveCurveCount(wb, wb, wb);
    DataRange(wb, wb, wb.Plot, wb.SuppressDataWarnings, wb.Scaling);
    ScaleAxes(wb, ActiveEquationOf(wb), wb, wb.Plot, IntegrationShown(wb), wb.Scaling, wb.Layout,
              wb);
  }
  const PlotScaling& s = wb.Scaling;
};

TEST_F(ScaleAxesTest, EqualYValuesAreWidenedByTenPercent) {
  Points({{1, 5}, {2, 5}, {3, 5}});
  DataRange(wb, wb, wb.Plot, wb.SuppressDataWarnings, wb.Scaling);
  EXPECT_DOUBLE_EQ(s.DataYmin, 4.5);
  EXPECT_DOUBLE_EQ(s.DataYmax, 5.5);
  EXPECT_DOUBLE_EQ(s.DataXmin, 1);
  EXPECT_DOUBLE_EQ(s.DataXmax, 3);
}

TEST_F(ScaleAxesTest, AllYZeroGivesMinusOneToOne) {
  Points({{1, 0}, {2, 0}});
  Scale();
  EXPECT_EQ(s.AxisYmin, -1);
  EXPECT_EQ(s.AxisYmax, 1);
  EXPECT_EQ(s.YtickCount, 2);
}

TEST_F(ScaleAxesTest, DataFromZeroTo7Point3) {
  Points({{0, 0}, {7.3, 7.3}});
  Scale();
  EXPECT_EQ(s.AxisXmin, 0);
  EXPECT_EQ(s.AxisXmax, 8);
  EXPECT_EQ(s.XtickCount, 8);
  EXPECT_EQ(s.Xstep, 1);
}

TEST_F(ScaleAxesTest, LimitedToTwiceTheDataRange) {
  // Data 0..10, the curve y = 5x over x 0..10 reaches 50: the Y range is cut
  // to half a data range beyond the data, 0..15.
  Points({{0, 0}, {10, 10}});
  Candidate(1, 1, {{2, 1}}, {5});
  wb.NoEquation = false;
  Scale();
  EXPECT_DOUBLE_EQ(s.CurveYmax, 50);
  EXPECT_DOUBLE_EQ(s.DataYmin, 0);
  EXPECT_DOUBLE_EQ(s.DataYmax, 15);
  EXPECT_EQ(s.AxisYmax, 15);

  // Without the limit the whole curve is in range.
  wb.Plot.LimitYrange = false;
  Scale();
  EXPECT_DOUBLE_EQ(s.DataYmax, 50);
  EXPECT_EQ(s.AxisYmax, 50);
}

TEST_F(ScaleAxesTest, TheLimitKeepsALogarithmicAxisAboveZero) {
  // Data 4..24, the curve y = -50 + 8x runs from -42 to 30: half a data range
  // below the data would be -6, which has no logarithm. On a logarithmic
  // axis the lower end is halved instead (4 / 2), so the axis runs over the
  // decades 1..100 rather than from 1E-100.
  Points({{1, 4}, {10, 24}});
  Candidate(1, 1, {{1, 1}, {2, 1}}, {-50, 8});
  wb.NoEquation = false;
  wb.Plot.YaxisLog = true;
  Scale();
  EXPECT_DOUBLE_EQ(s.DataYmin, 2);
  EXPECT_DOUBLE_EQ(s.DataYmax, 34);
  EXPECT_DOUBLE_EQ(s.AxisYmin, 0);
  EXPECT_DOUBLE_EQ(s.AxisYmax, 2);
  EXPECT_FALSE(wb.Layout.LogError);

  // A linear axis still reaches half a data range below the data.
  wb.Plot.YaxisLog = false;
  Scale();
  EXPECT_DOUBLE_EQ(s.DataYmin, -6);
}

TEST_F(ScaleAxesTest, ACurveWithinTwiceTheDataRangeIsShownWhole) {
  Points({{0, 0}, {10, 10}});
  Candidate(1, 1, {{2, 1}}, {1.8});
  wb.NoEquation = false;
  Scale();
  EXPECT_DOUBLE_EQ(s.DataYmax, 18);
}

TEST_F(ScaleAxesTest, UserRanges) {
  Points({{2, 3}, {4, 6}});
  Candidate(1, 1, {{2, 1}}, {1.5});
  wb.NoEquation = false;
  wb.Plot.UserSizedXrange = true;
  wb.Plot.UserXmin = 0;
  wb.Plot.UserXmax = 10;
  wb.Plot.ProgCalcsYrange = false;
  wb.Plot.UserYmin = -2;
  wb.Plot.UserYmax = 20;
  Scale();
  // The axes from the user's ranges, the curves still over the data only.
  EXPECT_EQ(s.AxisXmin, 0);
  EXPECT_EQ(s.AxisXmax, 10);
  EXPECT_EQ(s.DataXmin, 2);
  EXPECT_EQ(s.DataXmax, 4);
  EXPECT_EQ(s.AxisYmin, -5);  // -2..20 in steps of 5
  EXPECT_EQ(s.AxisYmax, 20);

  // "Plot Equations Over Full Graph Width".
  wb.Plot.PlotFullXrange = true;
  Scale();
  EXPECT_EQ(s.DataXmin, 0);
  EXPECT_EQ(s.DataXmax, 10);
}

TEST_F(ScaleAxesTest, WithoutDataTheCurveSetsTheYRange) {
  Candidate(1, 1, {{2, 1}}, {2});  // y = 2x over the user range 1..10
  wb.NoEquation = false;
  Scale();
  EXPECT_EQ(s.DataXmin, 1);
  EXPECT_EQ(s.DataXmax, 10);
  EXPECT_DOUBLE_EQ(s.DataYmin, 2);
  EXPECT_DOUBLE_EQ(s.DataYmax, 20);
}

TEST_F(ScaleAxesTest, NeitherDataNorEquationUsesTheUserRanges) {
  Scale();
  EXPECT_EQ(s.AxisXmin, 1);
  EXPECT_EQ(s.AxisXmax, 10);
  EXPECT_EQ(s.AxisYmin, 1);
  EXPECT_EQ(s.AxisYmax, 10);
}

TEST_F(ScaleAxesTest, AfterATypedInEquationTheUserRangesAreIncluded) {
  Points({{3, 4}, {5, 6}});
  wb.SuppressDataWarnings = true;
  DataRange(wb, wb, wb.Plot, wb.SuppressDataWarnings, wb.Scaling);
  EXPECT_EQ(s.DataXmin, 1);
  EXPECT_EQ(s.DataXmax, 10);
  EXPECT_EQ(s.DataYmin, 1);
  EXPECT_EQ(s.DataYmax, 10);
}

TEST_F(ScaleAxesTest, EveryDrawnCurveWidensTheRange) {
  Points({{0, 0}, {10, 10}});
  Candidate(1, 1, {{2, 1}}, {1});
  Candidate(2, 1, {{2, 1}}, {1.9});
  wb.NoEquation = false;
  wb.DisplayCurveCount = 1;
  Scale();
  EXPECT_DOUBLE_EQ(s.CurveYmax, 10);
  wb.DisplayCurveCount = 2;
  Scale();
  EXPECT_DOUBLE_EQ(s.CurveYmax, 19);
  wb.DisplayCurveCount = 5;  // only two candidates exist
  EXPECT_EQ(EffectiveCurveCount(wb, wb, wb), 2);
}

TEST_F(ScaleAxesTest, IntegrationIntervalAndZeroLineAreInside) {
  Points({{3, 5}, {4, 6}});
  wb.IntegrationDone = true;
  wb.IntegrationLow = 1;
  wb.IntegrationHigh = 7;
  Scale();
  EXPECT_LE(s.AxisXmin, 1);
  EXPECT_GE(s.AxisXmax, 7);
  EXPECT_EQ(s.DataXmin, 1);
  EXPECT_EQ(s.DataXmax, 7);
  EXPECT_EQ(s.AxisYmin, 0);
}

TEST_F(ScaleAxesTest, LogarithmicAxesEndInLog10) {
  Points({{3, 100}, {2000, 150}});
  wb.Plot.XaxisLog = true;
  wb.Plot.YaxisLog = true;
  Scale();
  EXPECT_DOUBLE_EQ(s.AxisXmin, 0);  // decades 1..10000
  EXPECT_DOUBLE_EQ(s.AxisXmax, 4);
  EXPECT_EQ(s.XtickCount, 4);
  EXPECT_FALSE(s.XlogLinearSteps);
  EXPECT_DOUBLE_EQ(s.AxisYmin, 2);  // 100..150 in linear steps of 10
  EXPECT_DOUBLE_EQ(s.AxisYmax, std::log10(150.0));
  EXPECT_TRUE(s.YlogLinearSteps);
  EXPECT_EQ(s.Ystep, 10);
  EXPECT_FALSE(wb.Layout.LogError);
}

TEST_F(ScaleAxesTest, ALogarithmicAxisOverNegativeValuesFails) {
  // A manual Y range below zero: its ends have no logarithm.
  Points({{1, 1}, {2, 2}});
  wb.Plot.YaxisLog = true;
  wb.Plot.ProgCalcsYrange = false;
  wb.Plot.UserYmin = -5;
  wb.Plot.UserYmax = -1;
  Scale();
  EXPECT_TRUE(wb.MathErrorFlag);
  EXPECT_EQ(s.AxisYmin, -100);
}

}  // namespace
}  // namespace velmor::testing
