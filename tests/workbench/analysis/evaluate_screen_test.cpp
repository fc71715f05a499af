// The EVALUATE EQUATION and DIFFERENTIATE screens and the slope they show.

#include "workbench/analysis/evaluate_screen.h"

#include <cmath>

#include "analysis_fixture.h"
#include "workbench/analysis/differentiate_screen.h"
#include "workbench/analysis/slope.h"

namespace velmor::testing {
namespace {

// The value column of the menu box: x on row 10, the result on row 11.
constexpr int kXRow = 10;
constexpr int kResultRow = 11;

class EvaluateTest : public AnalysisTest {
 protected:
  // The value column's text on a row of the menu box (without the frame).
  std::string ValueAt(int row) {
    const std::string text = Cells(row, 16, 40);
    const auto end = text.find("█");
    return text.substr(0, end);
  }
  bool Evaluate(const std::string& keys) {
    Type(keys);
    return Runs([&] { EvaluateScreen(wb); });
  }
  bool Differentiate(const std::string& keys) {
    Type(keys);
    return Runs([&] { DifferentiateScreen(wb); });
  }
};

TEST_F(EvaluateTest, ScreenShowsTheTypedXAndY) {
  Cubic(2, 3);
  EXPECT_FALSE(Evaluate("X4\r"));
  EXPECT_EQ(Row(1), std::string(30, ' ') + " EVALUATE EQUATION " + std::string(31, ' '));
  EXPECT_EQ(Cells(8, 2, 31), "█    Calculate Y Given X     █");
  EXPECT_EQ(Cells(kXRow, 2, 31), "█ X input     │ 4.0000000000 █");
  EXPECT_EQ(Cells(kResultRow, 2, 31), "█ → Y output  │ 14.000000000 █");
  EXPECT_EQ(Cells(13, 2, 31), "█ <esc> Exit  │              █");
  EXPECT_NE(Row(3).find("y = c1  + c2 x"), std::string::npos);  // the equation on top
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(EvaluateTest, EachKindOfEquation) {
  struct Case {
    EquationForm kind;
    const char* x;
    const char* x_text;
    const char* y_text;
  };
  const Case cases[] = {
      {kLinearCombination, "-2", "-2.0000000000", "-15.000000000"},  // y = 1 + 2x^3
      {kUserDefined, "3", "3.0000000000", "3.2500000000"},           // y = C0 + X^2/4
      {kSpline, ".5", "0.5000000000", "1.0000000000"},               // through (0,0), (1,2), (3,3)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    if (c.kind == kLinearCombination) Cubic(1, 0, 0, 2);
    if (c.kind == kUserDefined) User("C0 + X^2 / 4");
    if (c.kind == kSpline) {
      Points({{0, 0}, {1, 2}, {3, 3}});
      Spline();
    }
    EXPECT_FALSE(Evaluate(std::string("X") + c.x + "\r"));
    EXPECT_EQ(ValueAt(kXRow), std::string("│ ") + c.x_text + " ");
    EXPECT_EQ(ValueAt(kResultRow), std::string("│ ") + c.y_text + " ");
    EXPECT_EQ(Row(25), std::string(80, ' '));  // inside the data: no warning
  }
}

TEST_F(EvaluateTest, AnEntryThatIsNoNumberShowsNoValues) {
  Cubic(2, 3);
  for (const char* keys : {"X4\rXabc\r", "X4\rX\x1b"}) {
    SCOPED_TRACE(keys);
    EXPECT_FALSE(Evaluate(keys));
    EXPECT_EQ(Cells(kXRow, 2, 31), "█ X input     │       █       ");
  }
}

TEST_F(EvaluateTest, EscAndExitLeave) {
  Cubic(2, 3);
  EXPECT_TRUE(Evaluate("\x1b"));
  EXPECT_TRUE(Evaluate("X4\r<"));
  EXPECT_EQ(wb.MenuKey, '<');
  Ext(platform::key::kEnd);
  Key('\r');
  EXPECT_TRUE(Runs([&] { EvaluateScreen(wb); }));
}

TEST_F(EvaluateTest, SplineBelowItsFirstKnotWarnsUntilTheNextEvaluation) {
  Points({{0, 0}, {1, 2}, {3, 3}});
  Spline();
  EXPECT_FALSE(Evaluate("X-1\r"));
  EXPECT_EQ(ValueAt(kResultRow), "│ -2.0000000000 ");
  const std::string warning = " WARNING... Spline Extrapolation NOT Recommended ";
  EXPECT_NE(Row(25).find(warning), std::string::npos);
  EXPECT_EQ(backend.Bells(), 1);
  // Another item redraws without values; the warning stays.
  EXPECT_FALSE(Evaluate("X-1\r "));
  EXPECT_NE(Row(25).find(warning), std::string::npos);
  // An evaluation inside the data ends it.
  EXPECT_FALSE(Evaluate("X-1\r X2\r"));
  EXPECT_EQ(Row(25), std::string(80, ' '));
}

TEST_F(EvaluateTest, IllegalValueRaisesTheMathErrorFlag) {
  Candidate(1, 1, {{2, 3}}, {1.0});  // y = ln x
  wb.EquationKind = kLinearCombination;
  wb.NoEquation = false;
  EXPECT_FALSE(Evaluate("X-1\r"));
  EXPECT_EQ(ValueAt(kResultRow), "│ -100.00000000 ");
  EXPECT_TRUE(wb.MathErrorFlag);
}

// Slope: central difference with the step 0.001 x (1e-6 at 0).
TEST_F(EvaluateTest, SlopeAgainstKnownDerivatives) {
  struct Case {
    double a, b, c, d, x, slope, tolerance;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0.0, 0.0, 0.0},     // x^2 at 0
      {0, 0, 1, 0, 3.0, 6.0, 1e-9},    // exact for a parabola
      {5, -2, 0, 0, 0.0, -2.0, 1e-9},  // a straight line
      {5, -2, 0, 0, -7.5, -2.0, 1e-9},
      {5, -2, 0, 0, 1e4, -2.0, 1e-9},
      {0, 0, 0, 1, 1000.0, 3e6 + 1.0, 1e-3},   // x^3: 3x^2 + h^2 with h = 1
      {0, 0, 0, 1, -1000.0, 3e6 + 1.0, 1e-3},  // a negative step, the same
      {0, 0, 0, 1, 0.0, 1e-12, 1e-20},         // h = 1e-6 at 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Cubic(c.a, c.b, c.c, c.d);
    EXPECT_NEAR(Slope(ActiveEquationOf(wb), wb, wb.EquationPointer[1], c.x), c.slope, c.tolerance);
  }
  User("SIN(X)");
  EXPECT_NEAR(Slope(ActiveEquationOf(wb), wb, wb.EquationPointer[1], 1.0), std::cos(1.0), 1e-6);
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(EvaluateTest, DifferentiateScreenShowsTheSlope) {
  Cubic(0, 0, 1);
  EXPECT_FALSE(Differentiate("X3\r"));
  EXPECT_EQ(Row(1), std::string(32, ' ') + " DIFFERENTIATE " + std::string(33, ' '));
  EXPECT_EQ(Cells(8, 2, 35), "█      Calculate Slope at X      █");
  EXPECT_EQ(Cells(kXRow, 2, 35), "█ X input         │ 3.0000000000 █");
  EXPECT_EQ(Cells(kResultRow, 2, 35), "█ → dy/dx output  │ 6.0000000000 █");
  EXPECT_EQ(Cells(20, 1, 32), "  ┌───────────────────────────┐ ");
  EXPECT_EQ(Cells(21, 3, 31), "│ The slope is approximated │");
  EXPECT_EQ(Cells(22, 3, 31), "│  by evaluating function   │");
  EXPECT_EQ(Cells(23, 3, 31), "│  at small steps about X   │");
  EXPECT_EQ(Cells(24, 3, 31), "└───────────────────────────┘");
}

TEST_F(EvaluateTest, DifferentiateWarnsOnlyForAnXOutsideTheData) {
  Points({{0, 0}, {1, 2}, {3, 3}});
  Spline();
  // At the last knot the step leaves the data, x itself does not.
  EXPECT_FALSE(Differentiate("X3\r"));
  EXPECT_EQ(Row(25).find("WARNING"), std::string::npos);
  EXPECT_FALSE(Differentiate("X4\r"));
  EXPECT_NE(Row(25).find(" WARNING... Spline Extrapolation NOT Recommended "), std::string::npos);
  EXPECT_EQ(backend.Bells(), 1);
  // The next pass starts afresh.
  EXPECT_FALSE(Differentiate("X4\r "));
  EXPECT_EQ(Row(25).find("WARNING"), std::string::npos);
}

// Each screen opens its x entry box at its own place: below the menu for
// Evaluate, over the note's rows for Differentiate.
TEST_F(EvaluateTest, TheEntryBoxOpensWhereEachScreenPutsIt) {
  struct Case {
    const char* name;
    bool differentiate;
    int top_row;
  };
  const Case cases[] = {
      {"evaluate", false, 21},
      {"differentiate", true, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cubic(0, 1);
    EXPECT_FALSE(c.differentiate ? Differentiate("X") : Evaluate("X"));
    EXPECT_EQ(Cells(c.top_row, 3, 3), "┌");
    EXPECT_EQ(Cells(c.top_row + 1, 3, 19), "│ Input X value :");
    EXPECT_EQ(Cells(c.top_row + 2, 3, 3), "└");
  }
}

TEST_F(EvaluateTest, DifferentiateLeavesAtEscAndDropsABadEntry) {
  Cubic(0, 1);
  EXPECT_FALSE(Differentiate("X1\rX?\r"));
  EXPECT_EQ(Cells(kXRow, 2, 35), "█ X input         │    █          ");
  EXPECT_TRUE(Differentiate("\x1b"));
}

}  // namespace
}  // namespace velmor::testing
