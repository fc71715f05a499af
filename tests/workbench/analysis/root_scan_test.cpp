// The root scan and bisection, the golden-section search and the
// minimum/maximum scan over known equations.

#include "workbench/analysis/root_scan.h"

#include <cmath>
#include <numbers>

#include "analysis_fixture.h"
#include "workbench/analysis/golden_section.h"

namespace velmor::testing {
namespace {

constexpr double kPi = std::numbers::pi;

class RootScanTest : public AnalysisTest {
 protected:
  // Scans [a, b] for f = y; the first root refined.
  double Scan(double y, double a, double b) {
    double root = 0.0;
    count = -1;
    EXPECT_TRUE(Runs([&] { FindRoots(wb, table, true, y, a, b, root, count); }));
    return root;
  }
  // Refines bracket k of the last scan.
  double Refine(double y, int k) {
    double root = 0.0;
    int untouched = 77;
    FindRoots(wb, table, false, y, table.RootX[k] - table.RootScanStep, table.RootX[k], root,
              untouched);
    EXPECT_EQ(untouched, 77);
    return root;
  }
  RootTable table;
  int count = 0;
};

TEST_F(RootScanTest, RootsOfKnownPolynomials) {
  struct Case {
    double a, b, c, d;  // y = a + b x + c x^2 + d x^3
    double y, lower, upper;
    std::vector<double> roots;
  };
  const Case cases[] = {
      {-2, 0, 1, 0, 0, 0, 2, {std::sqrt(2.0)}},
      {0, 0, 1, 0, 2, 0, 2, {std::sqrt(2.0)}},  // the same through Y
      // (x + 1.55)(x - 0.35)(x - 2.25) over -3 to 3: three roots
      {1.55 * 0.35 * 2.25,
       0.35 * 2.25 - 1.55 * 0.35 - 1.55 * 2.25,
       -(0.35 + 2.25 - 1.55),
       1.0,
       0,
       -3,
       3,
       {-1.55, 0.35, 2.25}},
      {1, 0, 1, 0, 0, -5, 5, {}},  // x^2 + 1 never reaches 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roots.size());
    Cubic(c.a, c.b, c.c, c.d);
    const double first = Scan(c.y, c.lower, c.upper);
    ASSERT_EQ(count, static_cast<int>(c.roots.size()));
    EXPECT_EQ(table.RootCount, count);
    EXPECT_DOUBLE_EQ(table.RootScanStep, (c.upper - c.lower) / 100);
    for (int k = 1; k <= count; ++k) {
      const double root = k == 1 ? first : Refine(c.y, k);
      EXPECT_NEAR(root, c.roots[k - 1], 1e-12);
      // The bracket is the scan step that holds the root.
      EXPECT_LE(table.RootX[k] - table.RootScanStep, root);
      EXPECT_GE(table.RootX[k], root);
    }
  }
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(RootScanTest, SqrtTwoIsBracketedBetween140And142) {
  Cubic(-2, 0, 1);
  Scan(0, 0, 2);
  EXPECT_NEAR(table.RootX[1], 1.42, 1e-12);
  EXPECT_NEAR(table.RootX[1] - table.RootScanStep, 1.40, 1e-12);
}

TEST_F(RootScanTest, WithoutASignChangeTheBisectionEndsAtAnEnd) {
  Cubic(1, 0, 1);  // x^2 + 1, smallest residual at 0
  EXPECT_NEAR(Scan(0, 0, 3), 0.0, 1e-12);
  EXPECT_EQ(count, 0);
}

TEST_F(RootScanTest, SineRootsAndARootAtTheFirstScanPoint) {
  User("SIN(X)");
  Scan(0, 1, 20);
  ASSERT_EQ(count, 6);
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(Refine(0, k), k * kPi, 1e-12);
  // From 0 the residual is exactly 0 at the first scan point.
  EXPECT_NEAR(Scan(0, 0, 20), 0.0, 1e-15);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(table.RootX[1], 0.2);
}

TEST_F(RootScanTest, AZeroAtAnInnerScanPointCountsForBothSteps) {
  Cubic(-50, 1);  // y = x - 50 over 0 to 100: whole steps hit 50 exactly
  Scan(0, 0, 100);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(table.RootX[1], 50.0);
  EXPECT_EQ(table.RootX[2], 51.0);
  EXPECT_NEAR(Refine(0, 2), 50.0, 1e-12);
}

TEST_F(RootScanTest, MoreThanTenRootsWarnAndKeepTheLastInTheTenth) {
  User("SIN(X)");
  Type(" ");
  Scan(0, 1, 50);  // roots at 1pi .. 15pi
  EXPECT_EQ(count, 10);
  EXPECT_EQ(table.RootCount, 10);
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(Refine(0, k), k * kPi, 1e-12);
  EXPECT_NEAR(Refine(0, 10), 15 * kPi, 1e-11);
  EXPECT_EQ(backend.Bells(), 1);
  // The box stays on screen once the key is taken.
  EXPECT_EQ(Cells(16, 21, 49), "╔═══════════════════════════╗");
  EXPECT_EQ(Cells(17, 21, 49), "║          WARNING          ║");
  EXPECT_EQ(Cells(18, 21, 49), "╠═══════════════════════════╣");
  EXPECT_EQ(Cells(19, 21, 49), "║ More than 10 roots found  ║");
  EXPECT_EQ(Cells(20, 21, 49), "║      Only 10 saved        ║");
  EXPECT_EQ(Cells(21, 21, 49), "╚═══════════════════════════╝");
}

TEST_F(RootScanTest, AScanFromTheUpperToTheLowerLimitRunsBackwards) {
  Cubic(-2, 0, 1);
  EXPECT_NEAR(Scan(0, 2, -2), std::sqrt(2.0), 1e-12);
  EXPECT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(table.RootScanStep, -0.04);
  EXPECT_NEAR(Refine(0, 2), -std::sqrt(2.0), 1e-12);
}

TEST_F(RootScanTest, GoldenSectionFindsTheExtremeWithinItsInterval) {
  struct Case {
    double a, b, c, d;
    bool minimum;
    double lower, upper, x, tolerance;
  };
  const Case cases[] = {
      {1, -4, 1, 0, true, 0, 5, 2.0, 1e-7},        // (x - 2)^2 - 3
      {0, 3, -0.5, 0, false, -10, 10, 3.0, 1e-7},  // a parabola opening down
      {0, 1, 0, 0, true, -1, 4, -1.0, 0.0},        // increasing: at the ends
      {0, 1, 0, 0, false, -1, 4, 4.0, 0.0},
      {0, 0, 1, 0, true, 2, 2, 2.0, 0.0},  // an interval of one point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lower << ".." << c.upper << " " << c.minimum);
    Cubic(c.a, c.b, c.c, c.d);
    double x = -99.0;
    GoldenSection(ActiveEquationOf(wb), wb, wb.EquationPointer[1], c.minimum, c.lower, c.upper, x);
    EXPECT_NEAR(x, c.x, c.tolerance);
  }
  // Near the peak of sin the search closes in to about the square root of
  // the double precision, where the values stop differing.
  User("SIN(X)");
  double x = 0.0;
  GoldenSection(ActiveEquationOf(wb), wb, wb.EquationPointer[1], false, 1.0, 2.0, x);
  EXPECT_NEAR(x, kPi / 2, 1e-7);
}

TEST_F(RootScanTest, MinimumAndMaximumOverARange) {
  struct Case {
    bool sine;
    double a, b, c;
    double lower, upper, x_min, x_max, tolerance;
  };
  const Case cases[] = {
      {true, 0, 0, 0, 0, 6.283, 3 * kPi / 2, kPi / 2, 1e-7},
      {false, 1, -4, 1, 0, 5, 2.0, 5.0, 1e-7},    // (x - 2)^2 - 3: max at the upper end
      {false, 1, -4, 1, -1, 3, 2.0, -1.0, 1e-7},  // max at the lower end
      {false, 0, 1, 0, -3, 7, -3.0, 7.0, 0.0},    // increasing: the limits exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lower << ".." << c.upper);
    if (c.sine) {
      User("SIN(X)");
    } else {
      Cubic(c.a, c.b, c.c);
    }
    double x_min = 0.0;
    double x_max = 0.0;
    FindMinMax(ActiveEquationOf(wb), wb, wb.EquationPointer[1], c.lower, c.upper, x_min, x_max);
    EXPECT_NEAR(x_min, c.x_min, c.tolerance);
    EXPECT_NEAR(x_max, c.x_max, c.tolerance);
  }
}

}  // namespace
}  // namespace velmor::testing
