// The root scan's result as the computation returns it: the brackets and
// whether there were more than it keeps, found without a screen, a sound
// or a key.

#include "workbench/analysis/root_search.h"

#include <cmath>
#include <numbers>

#include "analysis_fixture.h"

namespace velmor::testing {
namespace {

constexpr double kPi = std::numbers::pi;

class RootSearchTest : public AnalysisTest {
 protected:
  RootScan Scan(double y, double a, double b) {
    RootScan scan;
    EXPECT_TRUE(Runs(
        [&] { scan = ScanForRoots(ActiveEquationOf(wb), wb, wb.EquationPointer[1], y, a, b); }));
    return scan;
  }
};

TEST_F(RootSearchTest, WhatTheScanFinds) {
  struct Case {
    const char* formula;
    double lower, upper;
    int roots;
    bool too_many;
    double first_right_end;  // RootX[1]; its bracket is one step to the left
  };
  const Case cases[] = {
      {"X^2+1", -5, 5, 0, false, 0.0},
      {"X^2-2", 0, 2, 1, false, 1.42},
      {"SIN(X)", 1, 20, 6, false, 3.28},
      {"SIN(X)", 1, 50, 10, true, 3.45},  // roots at 1pi .. 15pi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula + std::string(" over ") + std::to_string(c.upper));
    User(c.formula);
    const RootScan scan = Scan(0, c.lower, c.upper);
    EXPECT_EQ(scan.table.RootCount, c.roots);
    EXPECT_EQ(scan.too_many, c.too_many);
    EXPECT_DOUBLE_EQ(scan.table.RootScanStep, (c.upper - c.lower) / 100);
    if (c.roots > 0) {
      EXPECT_NEAR(scan.table.RootX[1], c.first_right_end, 1e-12);
    }
  }
  // Nothing was shown or sounded, and no key was waited for.
  EXPECT_EQ(backend.Bells(), 0);
  EXPECT_FALSE(ScreenShows("WARNING"));
}

TEST_F(RootSearchTest, TheTenthBracketHoldsTheLastRootFound) {
  User("SIN(X)");
  const RootScan scan = Scan(0, 1, 50);
  ASSERT_TRUE(scan.too_many);
  const RootTable& t = scan.table;
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0,
                         t.RootX[9] - t.RootScanStep, t.RootX[9]),
              9 * kPi, 1e-12);
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0,
                         t.RootX[10] - t.RootScanStep, t.RootX[10]),
              15 * kPi, 1e-11);
}

TEST_F(RootSearchTest, BisectionOfABracketAndOfNoBracket) {
  Cubic(-2, 0, 1);  // x^2 - 2
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0, 1.40, 1.42),
              std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0, 1.42, 1.40),
              std::sqrt(2.0), 1e-12);  // either order
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 2, 1.99, 2.01), 2.0,
              1e-12);  // x^2 - 2 = 2
  // No sign change: it closes in on the end of the smaller residual.
  EXPECT_NEAR(BisectRoot(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 0, 3.0, 4.0), 3.0, 1e-12);
  EXPECT_FALSE(wb.MathErrorFlag);
}

}  // namespace
}  // namespace velmor::testing
