// The ROOT SOLVING and MINIMUM/MAXIMUM CALCULATION screens.

#include "workbench/analysis/root_solve_screen.h"

#include "analysis_fixture.h"
#include "workbench/analysis/minimum_maximum_screen.h"

namespace velmor::testing {
namespace {

// Drives the root solving and minimum/maximum screens with typed keys and compares the drawn
// cells, colours and bells with results known for simple equations. A test puts an equation into
// wb, then Roots() or MinMax() queues the keys and runs the screen; false means it was still
// waiting for a key, true that it was left. Each call starts the screen anew, so later steps of a
// dialogue are reached by repeating the keys of the earlier ones. Cells() takes the row first,
// while At() takes the column first.
const std::string kBlankRow24(80, ' ');

class RootSolveScreenTest : public AnalysisTest {
 protected:
  bool Roots(const std::string& keys) {
    Type(keys);
    return Runs([&] { RootSolvingScreen(wb); });
  }
  bool MinMax(const std::string& keys) {
    Type(keys);
    return Runs([&] { MinMaxScreen(wb); });
  }
  // The highlighted menu line is drawn in other colours than the rest.
  bool Highlighted(int row) const { return At(4, row).attr != At(4, 7).attr; }
};

TEST_F(RootSolveScreenTest, SquareRootOfTwo) {
  Cubic(-2, 0, 1);
  // Entering Y starts the scan, so both limits have to be typed before it.
  EXPECT_FALSE(Roots("L0\rU2\rY0\r"));
  EXPECT_EQ(Row(1), std::string(33, ' ') + " ROOT SOLVING " + std::string(33, ' '));
  EXPECT_EQ(Cells(8, 2, 43), "█          Calculate X Given Y           █");
  // This row shows the equation's value at the root found, not the typed 0. The remainder of about
  // 4.4E-16 is rounding and small enough to bring up no warning in row 24.
  EXPECT_EQ(Cells(10, 2, 43), "█ Y input           │ -4.440892099E-0016 █");
  EXPECT_EQ(Cells(11, 2, 43), "█ → X output        │ 1.4142135624       █");
  EXPECT_EQ(Cells(12, 2, 43), "█ <esc> Exit        │                    █");
  EXPECT_EQ(Cells(13, 2, 43), "█ # roots in range  │ 1 of 1 (detected)  █");
  EXPECT_EQ(Cells(14, 2, 43), "█ Lower X Range     │ 0.0000000000       █");
  EXPECT_EQ(Cells(15, 2, 43), "█ Upper X Range     │ 2.0000000000       █");
  EXPECT_EQ(Row(24), kBlankRow24);
  EXPECT_EQ(backend.Bells(), 0);
  // The next pass shows the menu without results.
  EXPECT_FALSE(Roots("L0\rU2\rY0\rU2\r"));
  // The U2 typed after the result is a menu entry again, and the results go. The label column is
  // narrower without them, so the bar moves from column 22 to column 19.
  EXPECT_EQ(Cells(11, 2, 30), "█ → X output     │           ");
  EXPECT_EQ(Cells(13, 2, 30), "█                │           ");
}

TEST_F(RootSolveScreenTest, SineSolutionsOneByOneAndEscBackToTheMenu) {
  User("SIN(X)");
  // The lower limit of 1 keeps the root at x = 0 out, which leaves the six from pi to 6 pi, about
  // 18.85.
  const std::string start = "L1\rU20\rY0\r";
  EXPECT_FALSE(Roots(start));
  EXPECT_EQ(Cells(11, 2, 42), "█ → X output        │ 3.1415926536      █");
  EXPECT_EQ(Cells(12, 2, 42), "█                   │                   █");
  EXPECT_EQ(Cells(13, 2, 42), "█ # roots in range  │ 1 of 6 (detected) █");
  EXPECT_EQ(Row(24), " ---> HIT KEY TO SEE NEXT SOLUTION <---" + std::string(41, ' '));
  // Column 2 of the prompt is compared with the same column one row down, outside the prompt.
  EXPECT_NE(At(2, 24).attr, At(2, 25).attr);  // in reverse colours

  // An ordinary key steps to the next solution, so one x gives the second and five give the sixth.
  EXPECT_FALSE(Roots(start + "x"));
  EXPECT_EQ(Cells(11, 2, 42), "█ → X output        │ 6.2831853072      █");
  EXPECT_EQ(Cells(13, 2, 42), "█ # roots in range  │ 2 of 6 (detected) █");

  // The sixth is the last: the menu comes back with its exit line.
  EXPECT_FALSE(Roots(start + "xxxxx"));
  EXPECT_EQ(Cells(11, 2, 42), "█ → X output        │ 18.849555922      █");
  EXPECT_EQ(Cells(12, 2, 42), "█ <esc> Exit        │                   █");
  EXPECT_EQ(Cells(13, 2, 42), "█ # roots in range  │ 6 of 6 (detected) █");
  EXPECT_EQ(Row(24), kBlankRow24);

  // Esc at the prompt returns to the menu without results; Esc there leaves.
  EXPECT_FALSE(Roots(start + "\x1b"));
  EXPECT_EQ(Cells(12, 2, 30), "█ <esc> Exit     │           ");
  EXPECT_EQ(Cells(11, 2, 30), "█ → X output     │           ");
  // The first Esc drops the remaining solutions and the second leaves the screen.
  EXPECT_TRUE(Roots(start + "\x1b\x1b"));
  EXPECT_TRUE(Roots(start + "xxxxx<"));
}

TEST_F(RootSolveScreenTest, FromZeroTheRootAtTheFirstScanPointCountsToo) {
  User("SIN(X)");
  // The sine of 0 is exactly 0, so the first scan point adds one root to the six between 1 and 20.
  EXPECT_FALSE(Roots("L0\rU20\rY0\r"));
  EXPECT_EQ(Cells(13, 2, 42), "█ # roots in range  │ 1 of 7 (detected) █");
}

TEST_F(RootSolveScreenTest, NoSolutionShowsTheTypedYAndNotFound) {
  Cubic(1, 0, 1);  // x^2 + 1
  EXPECT_FALSE(Roots("L-3\rU3\rY0\r"));
  EXPECT_EQ(Cells(10, 2, 42), "█ Y input           │ 0.0000000000      █");
  EXPECT_EQ(Cells(11, 2, 42), "█ → X output        │ not found         █");
  // The counter has moved on to the next (absent) solution.
  EXPECT_EQ(Cells(13, 2, 42), "█ # roots in range  │ 1 of 0 (detected) █");
  EXPECT_EQ(Row(24), " >>> No Solution Found <<<" + std::string(54, ' '));
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(RootSolveScreenTest, APoleIsASolutionThatMayBeBad) {
  User("1 / X");
  // 1/X changes sign across 0 without ever being 0, and the scan goes by the sign. The pole is
  // therefore counted as a root, and only the check of the value found there brings up the warning
  // and the bell.
  EXPECT_FALSE(Roots("L-1\rU1.5\rY0\r"));
  EXPECT_EQ(Cells(13, 2, 30), "█ # roots in range  │ 1 of 1 ");
  EXPECT_EQ(Row(24), " Solution May Be Bad (Check Carefully)" + std::string(42, ' '));
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(RootSolveScreenTest, WithYNotZeroTheResidualTestIsRelative) {
  Cubic(0, 0, 1e6);  // 1e6 x^2 = 2e6 at sqrt 2
  // Near 2e6 neighbouring doubles lie about 2.3e-10 apart, so the remainder cannot be held to the
  // size expected for Y = 0. Measured against Y it is still tiny, and neither warning nor bell may
  // appear.
  EXPECT_FALSE(Roots("L0\rU2\rY2e6\r"));
  EXPECT_EQ(Cells(11, 2, 30), "█ → X output        │ 1.41421");
  EXPECT_EQ(Row(24), kBlankRow24);
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(RootSolveScreenTest, TheRangeStartsFromTheDataOrThePlot) {
  Cubic(0, 1);
  EXPECT_FALSE(Roots(""));
  // Without points the range opens at 1 to 10. With the unsorted points below it is their smallest
  // and largest x, -2 and 7.
  EXPECT_EQ(Cells(14, 2, 34), "█ Lower X Range  │ 1.0000000000 █");
  EXPECT_EQ(Cells(15, 2, 34), "█ Upper X Range  │ 10.000000000 █");
  EXPECT_TRUE(Highlighted(10));
  PointsOf({3, -2, 7}, [](double x) { return x; });
  EXPECT_FALSE(Roots(""));
  EXPECT_EQ(Cells(14, 2, 34), "█ Lower X Range  │ -2.0000000000 ");
  EXPECT_EQ(Cells(15, 2, 34), "█ Upper X Range  │ 7.0000000000  ");
}

TEST_F(RootSolveScreenTest, MinimumAndMaximumOfSine) {
  User("SIN(X)");
  EXPECT_FALSE(MinMax(""));
  EXPECT_EQ(Row(1), std::string(25, ' ') + " MINIMUM/MAXIMUM CALCULATION " + std::string(26, ' '));
  EXPECT_EQ(Cells(8, 2, 40), "█ Calculate Curve Minimum and Maximum █");
  EXPECT_EQ(Cells(12, 2, 40), "█ Calculate Min/Max  │                █");
  EXPECT_EQ(Cells(13, 2, 40), "█ <esc> Exit         │                █");
  EXPECT_TRUE(Highlighted(12));

  // 6.283 lies just below 2 pi, so both extremes, at pi/2 and 3 pi/2, are inside the range and not
  // at its ends.
  EXPECT_FALSE(MinMax("L0\rU6.283\rC"));
  EXPECT_EQ(Cells(10, 2, 40), "█ Lower X Range  │ 0.0000000000       █");
  EXPECT_EQ(Cells(11, 2, 40), "█ Upper X Range  │ 6.2830000000       █");
  EXPECT_EQ(Cells(12, 2, 40), "█                │                    █");
  EXPECT_EQ(Cells(13, 2, 40), "█ Minimum Y      │ -1.0000000000      █");
  // 3 pi / 2 is 4.7123889804, so the x shown is off by about 2.4e-9: close to an extreme the curve
  // is too flat for its values to differ. The last digits depend on the exact steps of the search,
  // and a change there can alter them without making the result worse.
  EXPECT_EQ(Cells(14, 2, 40), "█ at X value     │ 4.7123889780       █");
  EXPECT_EQ(Cells(15, 2, 40), "█                │                    █");
  EXPECT_EQ(Cells(16, 2, 40), "█ Maximum Y      │ 1.0000000000       █");
  EXPECT_EQ(Cells(17, 2, 40), "█ at X value     │ 1.5707963252       █");
  EXPECT_EQ(Cells(18, 2, 40), "█                │                    █");
  EXPECT_EQ(Cells(19, 2, 40), "█ Exit           │                    █");
  EXPECT_TRUE(Highlighted(19));

  // "Exit" only brings the four lines back, the highlight on "<esc> Exit".
  EXPECT_FALSE(MinMax("L0\rU6.283\rC\r"));
  EXPECT_EQ(Cells(13, 2, 40), "█ <esc> Exit         │                █");
  EXPECT_TRUE(Highlighted(13));
  // The first Enter takes Exit under the results, the second takes <esc> Exit in the menu, and
  // only that one leaves.
  EXPECT_TRUE(MinMax("L0\rU6.283\rC\r\r"));
  EXPECT_TRUE(MinMax("\x1b"));
}

TEST_F(RootSolveScreenTest, AnIncreasingLineHasItsExtremesAtTheLimits) {
  Cubic(1, 2);
  // Raised beforehand so that the last check shows the screen clearing it.
  wb.MathErrorFlag = true;
  EXPECT_FALSE(MinMax("L-3\rU7\rC"));
  EXPECT_EQ(Cells(13, 2, 40), "█ Minimum Y      │ -5.0000000000      █");
  EXPECT_EQ(Cells(14, 2, 40), "█ at X value     │ -3.0000000000      █");
  EXPECT_EQ(Cells(16, 2, 40), "█ Maximum Y      │ 15.000000000       █");
  EXPECT_EQ(Cells(17, 2, 40), "█ at X value     │ 7.0000000000       █");
  // Esc at the results leaves the screen at once, where Enter on Exit would first go back to the
  // menu.
  EXPECT_TRUE(MinMax("L-3\rU7\rC\x1b"));
  EXPECT_FALSE(wb.MathErrorFlag);
}

// Limits so far apart that their difference is beyond the range of doubles
// still give a scan: the root of y = x bracketed about 0 and the extremes at
// the limits, never NAN passed off as a solution.
TEST_F(RootSolveScreenTest, LimitsWhoseDistanceOverflowsStillScan) {
  User("X");
  // The distance of 3.4e308 is above the largest double, about 1.8e308, so a plain upper minus
  // lower would be infinite. A hundredth of it, the scan step of 3.4e306, fits.
  EXPECT_FALSE(Roots("L-1.7e308\rU1.7e308\rY0\r"));
  // 99 halvings of a step of 3.4e306 end near 2e276, and the check says so.
  EXPECT_EQ(Cells(11, 2, 41), "█ → X output        │ 2.343422919E+0276 ");
  EXPECT_EQ(Cells(13, 2, 41), "█ # roots in range  │ 1 of 1 (detected) ");
  EXPECT_EQ(Row(24), " Solution May Be Bad (Check Carefully)" + std::string(42, ' '));

  // For y = x an extreme and its place are the same number, so the four rows show just the two
  // limits.
  EXPECT_FALSE(MinMax("L-1.7e308\rU1.7e308\rC"));
  EXPECT_EQ(Cells(13, 2, 40), "█ Minimum Y      │ -1.700000000E+0308 █");
  EXPECT_EQ(Cells(14, 2, 40), "█ at X value     │ -1.700000000E+0308 █");
  EXPECT_EQ(Cells(16, 2, 40), "█ Maximum Y      │ 1.700000000E+0308  █");
  EXPECT_EQ(Cells(17, 2, 40), "█ at X value     │ 1.700000000E+0308  █");
}

}  // namespace
}  // namespace velmor::testing
