// The active equation's screen: Display Equation and Print Equation on the
// headless console, and the header other screens draw.

#include "workbench/fitting/display_equation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fitting_fixture.h"
#include "platform/system/printer_port.h"
#include "tests/support/screen_text.h"
#include "workbench/fitting/show_active_equation.h"

namespace velmor::testing {
namespace {

std::string Blanks(int n) {
  return std::string(n, ' ');
}

class DisplayEquationTest : public FittingTest {
 protected:
  // The straight line y = -1 + 2x through its own three points.
  void StraightLine() {
    Points({{1, 1}, {2, 3}, {3, 5}});
    // Row 1 with y untransformed, a constant and an x term. It gives 1, 3 and 5 at x = 1, 2 and 3,
    // hence correlations of 1 and a deviation of 0 on the screen.
    Candidate(1, 1, {{1, 1}, {2, 1}}, {-1.0, 2.0});
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
  // False means the screen was still up, waiting for a key; true means DisplayEquation returned.
  bool Display() {
    return Runs([&] { DisplayEquation(wb); });
  }
  // Background 7 marks a cell in reverse colours.
  bool Reverse(int c, int r) const { return At(c, r).Background() == 7; }
};

TEST_F(DisplayEquationTest, LinearCombinationWithItsConstantsAndFigures) {
  StraightLine();
  EXPECT_FALSE(Display());  // waits for a key
  EXPECT_EQ(Row(1), Blanks(31) + " Active Equation " + Blanks(32));
  EXPECT_EQ(Cells(2, 1, 80), Blanks(8) + "┌" + Repeat("─", 62) + "┐" + Blanks(8));
  // The 14 characters are centred in the 62 columns inside the frame: (62 - 14) / 2 = 24 blanks on
  // each side.
  EXPECT_EQ(Cells(3, 1, 80),
            Blanks(8) + "│" + Blanks(24) + "y = c1  + c2 x" + Blanks(24) + "│" + Blanks(8));
  EXPECT_EQ(Cells(4, 1, 80), Blanks(8) + "└" + Repeat("─", 62) + "┘" + Blanks(8));
  // The band of rows 1..5 is reverse, the box and the rest normal.
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(Reverse(1, r)) << r;
  EXPECT_TRUE(Reverse(80, 3));
  EXPECT_FALSE(Reverse(20, 3));
  EXPECT_EQ(At(20, 3).Foreground(), 15);
  EXPECT_FALSE(Reverse(1, 6));
  // The constants box, pushed left from column 70 to fit.
  const std::string rows[] = {
      "┌───────────────────────────┐", "│    Equation Constants     │",
      "├───────────────────────────┤", "│ c1        │ -1.0000000000 │",
      "│ c2        │ 2.0000000000  │", "│ X         │ x data        │",
      "│ Y         │ y data        │", "│ Corr Co   │ 1.0000000000  │",
      "│ %Corr Co  │ 1.0000000000  │", "│ Stan Dev  │ 0.0000000000  │",
      "└───────────────────────────┘",
  };
  // The box is as wide as its widest value needs. "-1.0000000000" has 13 characters, which makes
  // 29 columns, and the right edge stays at column 80.
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Cells(7 + k, 52, 80), rows[k]) << "row " << 7 + k;
  EXPECT_EQ(Row(18), Blanks(80));
  EXPECT_FALSE(wb.ui.MenuHasValues);
}

TEST_F(DisplayEquationTest, TheActiveRowAndItsQualityFromTheCurrentData) {
  StraightLine();
  Candidate(2, 1, {{2, 1}}, {1.5});
  // EquationPointer[1] chooses which candidate row is the active equation, so row 2 is shown
  // although row 1 is still in the table.
  wb.EquationPointer[1] = 2;
  wb.DataSet[kColumnY][3] = 4;  // changed since the last task
  EXPECT_FALSE(Display());
  EXPECT_EQ(Cells(3, 9, 72), "│ " + Blanks(26) + "y = c1 x" + Blanks(26) + " │");
  // With no minus sign the widest value has 12 characters, so the box is a column narrower than
  // for the straight line and starts at 53.
  EXPECT_EQ(Cells(10, 53, 80), "│ c1        │ 1.5000000000 │");
  // Against (1,1), (2,3), (3,4): residuals -0.5, 0, 0.5.
  EXPECT_EQ(Cells(15, 53, 80), "│ Stan Dev  │ 0.4082482905 │");
}

TEST_F(DisplayEquationTest, ConstantsOnTheLeftForOtherScreens) {
  StraightLine();
  // Without data the rows for X, Y and the quality figures drop out, and the box closes right
  // under the last coefficient.
  wb.NoData = true;  // only the coefficients
  EXPECT_TRUE(ShowActiveEquation(wb, true));
  EXPECT_EQ(Cells(7, 28, 52), "┌───────────────────────┐");
  EXPECT_EQ(Cells(8, 28, 52), "│  Equation Constants   │");
  EXPECT_EQ(Cells(10, 28, 52), "│ c1    │ -1.0000000000 │");
  EXPECT_EQ(Cells(11, 28, 52), "│ c2    │ 2.0000000000  │");
  EXPECT_EQ(Cells(12, 28, 52), "└───────────────────────┘");
  EXPECT_EQ(Row(1), Blanks(80));  // no title: other screens draw their own
}

TEST_F(DisplayEquationTest, UserEquationWithItsConstantsAndTransposes) {
  Points({{1, 2}, {2, 3}, {3, 4}});
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "ln(y)"));
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "x*2"));
  // The formula names C2 before C0 and skips C1. The box lists the constants in order of their
  // number and only those that are used. Equation and transposes appear in capitals, whatever the
  // case they were typed in.
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "c2*x+c0"));
  wb.UserConstant[0] = 0.25;
  wb.UserConstant[2] = 3.0;
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  EXPECT_FALSE(Display());
  // 11 characters centred in 59: the box is one column narrower.
  EXPECT_EQ(Cells(3, 9, 71), "│ " + Blanks(24) + "Y = C2*X+C0" + Blanks(24) + " │");
  const std::string rows[] = {
      "│ C0              │ 0.2500000000 │", "│ C2              │ 3.0000000000 │",
      "│ X               │ x data       │", "│ Y               │ y data       │",
      "│ transposed Y =  │ LN(Y)        │", "│ transposed X =  │ X*2          │",
  };
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Cells(10 + k, 47, 80), rows[k]) << "row " << 10 + k;
  // The figures compare the equation with the transposed data.
  EXPECT_EQ(Cells(16, 47, 65), "│ Corr Co         │");
  EXPECT_EQ(Cells(18, 47, 65), "│ Stan Dev        │");
  // Two constants, two data names, two transposes and three figures fill rows 10..18, which puts
  // the lower edge on 19.
  EXPECT_EQ(Cells(19, 47, 80), "└" + Repeat("─", 32) + "┘");
}

TEST_F(DisplayEquationTest, SplineShowsItsNameAndTheDataColumnsOnly) {
  Points({{1, 2}, {2, 3}, {3, 4}});
  wb.EquationKind = kSpline;
  // The display goes by this flag alone; no spline is built here. A spline has no constants or
  // quality figures to list.
  wb.SplineReady = true;
  EXPECT_FALSE(Display());
  EXPECT_EQ(Cells(3, 9, 72), "│ " + Blanks(24) + "Spline Curve" + Blanks(24) + " │");
  EXPECT_EQ(Cells(10, 59, 80), "│ X     │ x data     │");
  EXPECT_EQ(Cells(11, 59, 80), "│ Y     │ y data     │");
  EXPECT_EQ(Cells(12, 59, 80), "└" + Repeat("─", 20) + "┘");
}

TEST_F(DisplayEquationTest, LongEquationIsSplitOnTwoLines) {
  // With "Y = " in front this is 78 characters, too many for one framed line on 80 columns. The
  // first line takes 69 and the split falls before a '+', so no term is cut; the rest is indented
  // by four to line up after "Y = ".
  wb.UserEquation = "C0+C1*X+C2*X^2+C3*X^3+C4*X^4+C5*X^5+C6*X^6+C7*X^7+C8*X^8+C9*LN(X)+EXP(X)/X";
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  EXPECT_FALSE(Display());
  EXPECT_EQ(Cells(3, 4, 76),
            "│ Y = C0+C1*X+C2*X^2+C3*X^3+C4*X^4+C5*X^5+C6*X^6+C7*X^7+C8*X^8+C9*LN(X) │");
  EXPECT_EQ(Cells(4, 4, 76), "│    +EXP(X)/X" + Blanks(58) + "│");
  EXPECT_EQ(Cells(5, 4, 76), "└" + Repeat("─", 71) + "┘");
  EXPECT_TRUE(Reverse(1, 6));  // the band grows by a row
  EXPECT_FALSE(Reverse(1, 7));
}

// Each kind has its own sign of being ready. A linear combination needs a candidate row and
// NoEquation clear, a user equation needs NoEquation clear, and a spline needs SplineReady even
// when NoEquation is clear.
TEST_F(DisplayEquationTest, WithoutAnEquationOnlyTheNotice) {
  struct Case {
    const char* name;
    EquationForm kind;
    bool no_equation, spline_ready;
    int candidates;
  };
  const Case cases[] = {
      {"no candidate rows", kLinearCombination, false, false, 0},
      {"equation cleared", kLinearCombination, true, false, 2},
      {"no user equation", kUserDefined, true, false, 0},
      {"no spline built", kSpline, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before the assignments below, because it sets the kind and NoEquation itself and would
    // undo the case.
    StraightLine();
    wb.CandidateCount = c.candidates;
    wb.EquationKind = c.kind;
    wb.NoEquation = c.no_equation;
    wb.SplineReady = c.spline_ready;
    EXPECT_FALSE(Display());  // the notice waits for its key
    EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
    EXPECT_FALSE(ScreenShows("Active Equation"));
    EXPECT_FALSE(ScreenShows("Equation Constants"));
  }
}

TEST_F(DisplayEquationTest, PointerBeyondTheTableDrawsNothing) {
  StraightLine();
  // The table holds one row. A pointer past it gives neither title, band nor box, and no notice
  // either.
  wb.EquationPointer[1] = 5;
  Type("x");
  EXPECT_TRUE(Display());
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Row(r), Blanks(80));
}

TEST_F(DisplayEquationTest, AnyKeyEndsTheDisplay) {
  StraightLine();
  Type("q");
  EXPECT_TRUE(Display());
  // The key that ended the display stays readable in LastKey.
  EXPECT_EQ(wb.ui.LastKey, 'q');
}

TEST_F(DisplayEquationTest, PrintEquationPrintsTheScreenWithoutWaiting) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() /
      ("velmor-fit-print-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  {
    platform::PrinterPort printer((dir / "LPT1.txt").string(), dir.string() + "/");
    wb.ui.Printer = &printer;
    StraightLine();
    // No key is queued, so true shows that printing does not wait for one.
    EXPECT_TRUE(Runs([&] { PrintEquation(wb); }));
    // The printer is a local of this block, so the pointer to it must be cleared before it goes
    // out of scope.
    wb.ui.Printer = nullptr;
  }
  std::ifstream in(dir / "LPT1.txt", std::ios::binary);
  const std::string out(std::istreambuf_iterator<char>(in), {});
  fs::remove_all(dir);
  EXPECT_NE(out.find("y = c1  + c2 x"), std::string::npos);
  EXPECT_NE(out.find("Equation Constants"), std::string::npos);
  // The printed page carries the equation and its constants but not the title that the display
  // puts on row 1.
  EXPECT_EQ(out.find("Active Equation"), std::string::npos);
}

}  // namespace
}  // namespace velmor::testing
