// Simpson's rule and the INTEGRATION OF EQUATION screen.

#include "workbench/analysis/integration_screen.h"

#include <cmath>
#include <numbers>

#include "analysis_fixture.h"
#include "workbench/analysis/simpson_integral.h"

namespace velmor::testing {
namespace {

// Drives the integration menu with queued keys and checks the screen cells, the results left in wb
// and, through direct calls, the integral itself against areas worked out by hand. A test sets the
// active equation, and data where the limits matter, before the screen runs, because the starting
// limits come from the data. Each run enters the screen anew: limits, panel count and the plot
// switch go back to their defaults, while wb keeps its axis flags and results from one run to the
// next. A false result means the screen is still waiting for a key, a true one that it was left.
constexpr double kPi = std::numbers::pi;

class IntegrationTest : public AnalysisTest {
 protected:
  bool Integrate(const std::string& keys) {
    Type(keys);
    return Runs([&] { IntegrationScreen(wb); });
  }
  double Simpson(double lower, double upper, int panels) {
    double width = 0.0;
    return SimpsonIntegral(ActiveEquationOf(wb), wb, wb.EquationPointer[1], lower, upper, panels,
                           width);
  }
  // The menu box's row r from its left frame to its right frame.
  std::string MenuRow(int r) {
    const std::string text = Cells(r, 2, 79);
    const std::string frame = "█";
    // The box is as wide as its longest value, so the right frame has no fixed column. The search
    // starts after the bytes of the left frame, which is one cell but several bytes in UTF-8; from
    // 0 it would find the left frame again.
    const auto right = text.find(frame, frame.size());
    return right == std::string::npos ? text : text.substr(0, right + frame.size());
  }
};

// Simpson's error depends on the fourth derivative, which is zero up to degree three, so what is
// left is rounding. Counts of 1 and 7 hold too, so panels need not come in pairs. The full cubic
// over -1 to 2 gives 3 for the constant, 4 - 1 = 3, -(8 + 1)/3 = -3 and 16 - 1 = 15.
TEST_F(IntegrationTest, PolynomialsOfDegreeThreeAreExactForEveryPanelCount) {
  struct Case {
    double a, b, c, d, lower, upper, integral;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 3, 9.0},                       // x^2 from 0 to 3
      {1, 0, 0, 0, -2, 5, 7.0},                      // a constant
      {2, -3, 0, 0, 1, 4, 6.0 - 22.5},               // 2 - 3x
      {1, 2, -1, 4, -1, 2, 3.0 + 3.0 - 3.0 + 15.0},  // a full cubic
  };
  for (const Case& c : cases) {
    Cubic(c.a, c.b, c.c, c.d);
    for (int panels : {1, 2, 7, 100}) {
      SCOPED_TRACE(::testing::Message() << c.lower << ".." << c.upper << " N=" << panels);
      EXPECT_NEAR(Simpson(c.lower, c.upper, panels), c.integral, 1e-11);
    }
  }
  double width = 0.0;
  SimpsonIntegral(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0, 10, 100, width);
  EXPECT_DOUBLE_EQ(width, 0.1);
}

TEST_F(IntegrationTest, SineOverAPeriodAndAHalfPeriod) {
  User("SIN(X)");
  // A full period cancels by symmetry even with wrong weights, so the half period is what tests
  // the size of the result.
  EXPECT_NEAR(Simpson(0, 2 * kPi, 100), 0.0, 1e-12);
  EXPECT_NEAR(Simpson(0, kPi, 100), 2.0, 1e-9);
  // The 1/3 rule's error falls with the fourth power of the panel width.
  const double coarse = std::abs(Simpson(0, kPi, 10) - 2.0);
  const double fine = std::abs(Simpson(0, kPi, 20) - 2.0);
  // Doubling the panels halves the width, and 2^4 = 16; a second-order rule would give about 4.
  EXPECT_NEAR(coarse / fine, 16.0, 0.2);
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(IntegrationTest, TheScreenStartsFromTheDataRange) {
  // The points are out of order on purpose: the limits are the smallest and largest x, not the
  // first and last.
  PointsOf({2, -1, 5}, [](double x) { return x; });
  Cubic(0, 1);
  EXPECT_FALSE(Integrate(""));
  EXPECT_EQ(Row(1), std::string(27, ' ') + " INTEGRATION OF EQUATION " + std::string(28, ' '));
  EXPECT_EQ(MenuRow(8), "█             Integration Menu              █");
  EXPECT_EQ(MenuRow(10), "█ Lower X limit             │ -1.0000000000 █");
  EXPECT_EQ(MenuRow(11), "█ Upper X limit             │ 5.0000000000  █");
  EXPECT_EQ(MenuRow(12), "█ Number of Simpson Panels  │ 100           █");
  EXPECT_EQ(MenuRow(13), "█ Describe Simpson Method   │               █");
  EXPECT_EQ(MenuRow(14), "█ Plot Results              │ yes           █");
  EXPECT_EQ(MenuRow(15), "█ <esc> Exit                │               █");
  EXPECT_EQ(MenuRow(16), "█ Integrate Function        │               █");
}

TEST_F(IntegrationTest, WithoutDataTheLimitsAreZeroAndOne) {
  Cubic(0, 1);
  EXPECT_FALSE(Integrate(""));
  EXPECT_EQ(MenuRow(10), "█ Lower X limit             │ 0.0000000000 █");
  EXPECT_EQ(MenuRow(11), "█ Upper X limit             │ 1.0000000000 █");
}

TEST_F(IntegrationTest, IntegrateShowsTheResultAndHandsItToThePlot) {
  Cubic(0, 0, 1);
  wb.Plot.XaxisLog = true;
  wb.Plot.YaxisLog = true;
  wb.DisplayCurveCount = 3;
  EXPECT_FALSE(Integrate("L0\rU10\rI"));
  EXPECT_EQ(MenuRow(10), "█ Lower X limit             │ 0.0000000000  █");
  EXPECT_EQ(MenuRow(13), "█ Integral   =              │ 333.33333333  █");
  EXPECT_EQ(MenuRow(14), "█           +/-             │ 0.05000000000 █");
  // The row under "+/-" is already the bottom edge, so the result replaces the menu's lower items.
  // The edge is built in a loop because a multi-byte glyph can't be repeated as a single char.
  EXPECT_EQ(
      Cells(15, 2, 46), std::string("▀") + [] {
        std::string s;
        for (int i = 0; i < 44; ++i) s += "▀";
        return s;
      }());
  EXPECT_NE(Row(23).find(">>>>>   HIT KEY TO CONTINUE   <<<<<"), std::string::npos);
  // The results are in wb before the key is taken. The "+/-" value above is half a panel width: 10
  // / 100 / 2 = 0.05.
  EXPECT_NEAR(wb.NetArea, 1000.0 / 3.0, 1e-9);
  EXPECT_EQ(wb.IntegrationLow, 0.0);
  EXPECT_EQ(wb.IntegrationHigh, 10.0);
  EXPECT_TRUE(wb.IntegrationDone);
  EXPECT_EQ(wb.DisplayCurveCount, 1);
  // One integration ends the screen after the key.
  wb.IntegrationDone = false;
  EXPECT_TRUE(Integrate("L0\rU3\rI "));
  EXPECT_TRUE(wb.IntegrationDone);
  EXPECT_NEAR(wb.NetArea, 9.0, 1e-12);
  EXPECT_FALSE(wb.Plot.XaxisLog);
  EXPECT_FALSE(wb.Plot.YaxisLog);
}

// An area beyond the range of doubles is shown as the guarded replacement
// value with the math error raised, never as INF or NAN, and the plot is
// handed a finite area too.
TEST_F(IntegrationTest, AnAreaTooLargeForADoubleIsAMathError) {
  struct Case {
    const char* keys;
    const char* shown;
    double area;
  };
  // Both products pass the largest double, about 1.8e308, and the replacement keeps their sign. In
  // the first case the true area is 0 and the sign is that of the rounding residue, so a change in
  // the order of summation can turn it.
  const Case cases[] = {
      {"L-1e300\rU1e300\rI", "-1.000000000E+0100", -1e100},  // rounding residue times 2e298
      {"L0\rU1e300\rI", "1.000000000E+0100", 1e100},         // 5e599 in truth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    User("X");
    wb.MathErrorFlag = false;
    EXPECT_FALSE(Integrate(c.keys));
    EXPECT_NE(MenuRow(13).find(std::string("│ ") + c.shown), std::string::npos) << MenuRow(13);
    EXPECT_EQ(wb.NetArea, c.area);
    EXPECT_TRUE(wb.MathErrorFlag);
  }
}

// Limits whose distance is beyond the range of doubles still have a panel
// width: half of it is on the "+/-" line, not INF.
TEST_F(IntegrationTest, LimitsWhoseDistanceOverflowsHaveAPanelWidth) {
  User("X*0+1");
  // The distance 3.4e308 can't be formed as a double, so the width has to come from limits scaled
  // down first: 3.4e308 / 100 = 3.4e306, half of it 1.7e306.
  EXPECT_FALSE(Integrate("PL-1.7e308\rU1.7e308\rI"));
  EXPECT_NE(MenuRow(14).find("│ 1.700000000E+0306"), std::string::npos) << MenuRow(14);
  EXPECT_EQ(wb.NetArea, 0.0);     // plot results off
  EXPECT_TRUE(wb.MathErrorFlag);  // the area 3.4e308 itself is beyond range
}

TEST_F(IntegrationTest, WithoutPlotResultsNoPlotFollowsAndTheAxesStay) {
  Cubic(0, 0, 1);
  wb.Plot.XaxisLog = true;
  wb.Plot.YaxisLog = true;
  EXPECT_FALSE(Integrate("PL0\rU3\rI"));
  EXPECT_NE(Row(13).find("Integral   ="), std::string::npos);
  EXPECT_NE(Row(13).find("9.0000000000"), std::string::npos);
  Key(' ');
  EXPECT_TRUE(Integrate("PL0\rU3\rI "));
  EXPECT_FALSE(wb.IntegrationDone);
  EXPECT_TRUE(wb.Plot.XaxisLog);
  EXPECT_TRUE(wb.Plot.YaxisLog);
}

TEST_F(IntegrationTest, PlotResultsSwitchesBackAndForth) {
  Cubic(0, 1);
  EXPECT_FALSE(Integrate("P"));
  EXPECT_EQ(MenuRow(14), "█ Plot Results              │ no           █");
  // "PP" ends at "yes" only because the run starts from "yes"; had the "no" of the run before
  // stayed, it would end at "no".
  EXPECT_FALSE(Integrate("PP"));
  EXPECT_EQ(MenuRow(14), "█ Plot Results              │ yes          █");
}

TEST_F(IntegrationTest, LowerNotBelowUpperIsAFatalError) {
  Cubic(0, 1);
  // Equal limits are the boundary case and are refused as well.
  EXPECT_FALSE(Integrate("L2\rU2\rI"));
  EXPECT_EQ(Cells(10, 20, 61), "█              FATAL ERROR               █");
  EXPECT_EQ(Cells(12, 20, 61), "█    Illegal values input for X range    █");
  EXPECT_EQ(Cells(13, 20, 61), "█ (upper X must be greater than lower X) █");
  EXPECT_EQ(Cells(23, 2, 39), "║>>>>>   HIT KEY TO CONTINUE   <<<<< ║");
  EXPECT_EQ(backend.Bells(), 1);
  // After the key the menu is back and nothing was integrated.
  EXPECT_FALSE(Integrate("L2\rU2\rI "));
  EXPECT_EQ(MenuRow(8), "█             Integration Menu             █");
  EXPECT_FALSE(wb.IntegrationDone);
}

TEST_F(IntegrationTest, ALimitThatIsNoNumberBecomesZero) {
  Cubic(0, 1);
  EXPECT_FALSE(Integrate("U7\rLx\r"));
  EXPECT_EQ(MenuRow(10), "█ Lower X limit             │ 0.0000000000 █");
  EXPECT_EQ(MenuRow(11), "█ Upper X limit             │ 7.0000000000 █");
  EXPECT_FALSE(Integrate("L3\rU\x1b"));
  EXPECT_EQ(MenuRow(10), "█ Lower X limit             │ 3.0000000000 █");
  EXPECT_EQ(MenuRow(11), "█ Upper X limit             │ 0.0000000000 █");
}

TEST_F(IntegrationTest, PanelCount) {
  Cubic(0, 1);
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Each run starts from 100, so "100" marks a refused entry. The blanks after 4 fill the three
  // cells that are read.
  const Case cases[] = {
      {"4", "4  "}, {"0", "100"}, {"-3", "100"}, {"abc", "100"}, {"32768", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_FALSE(Integrate(std::string("N") + c.typed + "\r"));
    EXPECT_EQ(Cells(12, 2, 34), std::string("█ Number of Simpson Panels  │ ") + c.shown);
  }
  // A count that is no number leaves the one there was.
  EXPECT_FALSE(Integrate("N4\rNabc\r"));
  EXPECT_EQ(Cells(12, 2, 34), "█ Number of Simpson Panels  │ 4  ");
  EXPECT_FALSE(Integrate("N"));
  EXPECT_EQ(
      Cells(21, 2, 78), "┌" + [] {
        std::string s;
        for (int i = 0; i < 75; ++i) s += "─";
        return s;
      }() + "┐");
  EXPECT_EQ(Cells(22, 3, 38), "Input the number of Simpson panels: ");
  // The count is used: over 0..1 the "+/-" line is half of 1/N.
  EXPECT_FALSE(Integrate("N4\rI"));
  EXPECT_NE(Row(14).find("0.1250000000"), std::string::npos);
}

TEST_F(IntegrationTest, DescribeShowsTheMethodThenTheMenu) {
  Cubic(0, 1);
  EXPECT_FALSE(Integrate("D"));
  EXPECT_EQ(Cells(7, 11, 70), "║                SIMPSON INTEGRATION METHOD                ║");
  EXPECT_EQ(Cells(9, 11, 70), "║ The integration will be done using the Simpson 1/3 rule  ║");
  EXPECT_EQ(Cells(15, 11, 70), "║ The recommended range is from 10 to 1000 panels          ║");
  EXPECT_EQ(Cells(16, 11, 70), "╚══════════════════════════════════════════════════════════╝");
  EXPECT_NE(Row(23).find(">>>>>   HIT KEY TO CONTINUE   <<<<<"), std::string::npos);
  EXPECT_EQ(Cells(1, 1, 2), "┌─");
  EXPECT_FALSE(Integrate("D "));
  EXPECT_EQ(MenuRow(8), "█             Integration Menu             █");
}

TEST_F(IntegrationTest, EscLeavesAndStillMakesTheAxesLinear) {
  Cubic(0, 1);
  wb.Plot.XaxisLog = true;
  EXPECT_TRUE(Integrate("\x1b"));
  EXPECT_FALSE(wb.IntegrationDone);
  EXPECT_FALSE(wb.Plot.XaxisLog);
  EXPECT_TRUE(Integrate("<"));
  // The runs before made the axis linear, so it is set again. With plot results off, leaving must
  // not touch it: the switch decides, not whether an integration took place.
  wb.Plot.XaxisLog = true;
  EXPECT_TRUE(Integrate("P\x1b"));
  EXPECT_TRUE(wb.Plot.XaxisLog);
}

TEST_F(IntegrationTest, LimitsOutsideASplinesDataWarn) {
  PointsOf({0, 1, 2}, [](double x) { return x * x; });
  Spline();
  EXPECT_FALSE(Integrate("L-1\rI"));
  EXPECT_NE(Row(25).find(" WARNING... Spline Extrapolation NOT Recommended "), std::string::npos);
  // Inside the data: no warning, and the point-to-point area.
  Key(' ');
  EXPECT_FALSE(Integrate("I"));
  EXPECT_EQ(Row(25), std::string(80, ' '));
  // The trapezoids are (0 + 1)/2 and (1 + 4)/2. The knot at 1 falls on a panel boundary (width
  // 0.02), so no panel spans the bend and the rule stays exact.
  EXPECT_NEAR(wb.NetArea, 0.5 + 2.5, 1e-9);
}

TEST_F(IntegrationTest, AnIllegalValueRaisesTheMathErrorFlag) {
  Candidate(1, 1, {{2, 3}}, {1.0});  // y = ln x
  wb.EquationKind = kLinearCombination;
  wb.NoEquation = false;
  EXPECT_FALSE(Integrate("L-1\rU1\rI"));
  EXPECT_TRUE(wb.MathErrorFlag);
  // The bad values raise the flag but don't stop the integration, which still counts as done.
  EXPECT_TRUE(wb.IntegrationDone);
}

}  // namespace
}  // namespace velmor::testing
