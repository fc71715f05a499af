// Math Operation / CurveFit / "Exhaustive Equation Search (of linear
// combinations)" through the main loop: the search runs with the definition
// menu first and leaves a linear combination as the active equation.

#include <string>

#include "support/workbench_fixture.h"
#include "workbench/core/program.h"

namespace velmor::testing {
namespace {

class SearchPathTest : public WorkbenchTest {
 protected:
  SearchPathTest() {
    StartWorkbench(wb);
    wb.ShowHowToUse = false;
    const double xs[] = {1, 2, 3, 4, 6};
    for (int i = 1; i <= 5; ++i) {
      wb.DataSet[kColumnX][i] = xs[i - 1];
      wb.DataSet[kColumnY][i] = 2.0 + 3.0 / xs[i - 1];
      wb.DataSet[kColumnWeight][i] = 1.0;
    }
    wb.PointCount = 5;
    wb.NoData = false;
    wb.EquationKind = kSpline;
  }
};

TEST_F(SearchPathTest, SearchLeavesTheBestLinearCombinationActive) {
  // Begin Curve Fit, then the key of the closing prompt; the main loop
  // then shows the plot.
  Type("mceB ");
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.EquationKind, kLinearCombination);
  EXPECT_FALSE(wb.NoEquation);
  ASSERT_GT(wb.CandidateCount, 0);
  EXPECT_EQ(wb.Candidates[1].Nterms, 2);
  EXPECT_EQ(wb.EquationPointer[1], 1);
}

// Leaving the definition menu fits nothing and keeps the active equation:
// a spline stays the active kind, and the equations of a fit stay listed.
TEST_F(SearchPathTest, LeavingTheDefinitionMenuFitsNothing) {
  Type("mce");
  Type("\x1b");
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_EQ(wb.EquationKind, kSpline);

  // A search that ran, then the definition menu again, left with Esc.
  Type("mceB ");
  Type("\r");  // the plot's key
  Type("mce\x1b");
  EXPECT_FALSE(Continue());
  EXPECT_EQ(wb.EquationKind, kLinearCombination);
  EXPECT_FALSE(wb.NoEquation);
  ASSERT_GT(wb.CandidateCount, 0);
  EXPECT_EQ(wb.Candidates[1].Nterms, 2);
}

// Declining the search at its confirmation (here Esc at the question that
// items were dropped) keeps a user equation as the active one.
TEST_F(SearchPathTest, DecliningAtTheConfirmationKeepsTheActiveEquation) {
  wb.DataSet[kColumnX][1] = 0.0;  // 1/x and ln(x) fail: the question is asked
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  Type("mceB \x1b");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows(" Active Equation  = User Defined"));
  EXPECT_EQ(wb.EquationKind, kUserDefined);
  EXPECT_FALSE(wb.NoEquation);
}

}  // namespace
}  // namespace velmor::testing
