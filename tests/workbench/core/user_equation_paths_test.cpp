// The two menu paths to a user equation, driven through the main loop:
// Math Operation / CurveFit / "User Defined Non-Linear Equation Form" (define,
// constants, fit) and Equations / "Input An Equation" (define, constants).

#include <string>

#include "support/workbench_fixture.h"
#include "workbench/core/program.h"
#include "workbench/fitting/evaluate_active.h"

namespace velmor::testing {
namespace {

class UserEquationPathsTest : public WorkbenchTest {
 protected:
  UserEquationPathsTest() {
    StartWorkbench(wb);
    wb.ShowHowToUse = false;
    const double xs[] = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) {
      wb.DataSet[kColumnX][i] = xs[i - 1];
      wb.DataSet[kColumnY][i] = 2.0 * xs[i - 1] + 1.0;
      wb.DataSet[kColumnWeight][i] = 1.0;
    }
    wb.PointCount = 4;
    wb.NoData = false;
  }
  void Line(const std::string& text) {
    Type(text);
    Key(13);
  }
  // A fitted linear combination is the active equation.
  void LinearCombinationActive() {
    wb.Candidates[1].Ytran = 1;
    wb.Candidates[1].Nterms = 1;
    wb.Candidates[1].Function[1] = 2;
    wb.Candidates[1].Xtran[1] = 1;
    wb.Candidates[1].Coef[1] = 3.0;
    wb.CandidateCount = 1;
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
  }
};

TEST_F(UserEquationPathsTest, CurveFittingPathDefinesAndFits) {
  Type("mcu");
  Line("c0+c1*x");
  Type("b");
  backend.TypeAhead("\x1b");
  EXPECT_FALSE(Continue());  // at the closing prompt of the search
  EXPECT_TRUE(ScreenShows(" SEARCHING FOR BEST CONSTANT VALUES "));
  EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));
  EXPECT_EQ(wb.EquationKind, kUserDefined);
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_TRUE(wb.PlotRequest);  // the plot follows the fit
  EXPECT_EQ(wb.UserEquation, "C0+C1*X");
  EXPECT_GE(wb.Pattern.FitIteration, 1);
  EXPECT_EQ(wb.UserConstant[0], wb.Pattern.FitBase[1]);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 3.0),
                   wb.Pattern.FitBase[1] + 3.0 * wb.Pattern.FitBase[2]);
}

TEST_F(UserEquationPathsTest, CurveFittingPathWithoutDataFitsNothing) {
  wb.PointCount = 0;
  wb.NoData = true;
  Type("mcu");
  Line("c0*x");
  Type("b");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("NO DATA ENTERED"));
  EXPECT_EQ(wb.Pattern.FitIteration, 0);
  EXPECT_EQ(wb.EquationKind, kUserDefined);
}

TEST_F(UserEquationPathsTest, LeavingTheConstantsScreenKeepsTheEquationWithoutAPlot) {
  Type("mcu");
  Line("c0*x");
  Key(27);
  EXPECT_FALSE(Continue());  // back at the bar menu
  EXPECT_TRUE(ScreenShows("  Active Equation  = User Defined"));
  EXPECT_EQ(wb.EquationKind, kUserDefined);
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_EQ(wb.Pattern.FitIteration, 0);
}

TEST_F(UserEquationPathsTest, EquationsGroupPathShowsItsOwnConstantsScreen) {
  Type("ei");
  Line("c0*x+c1");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows(" USER DEFINED EQUATION "));
  EXPECT_TRUE(ScreenShows("Constants in Equation"));
  EXPECT_TRUE(ScreenShows("Input Constants"));
  EXPECT_FALSE(ScreenShows("ERROR is being used"));
  EXPECT_FALSE(ScreenShows("Begin Curvefit"));
}

TEST_F(UserEquationPathsTest, EquationsGroupPathSetsConstantsWithoutAFit) {
  Type("ei");
  Line("c0*x+c1");
  Type("0");
  Line("3");
  Key(27);
  EXPECT_FALSE(Continue());  // back at the bar menu
  EXPECT_EQ(wb.UserConstant[0], 3.0);
  EXPECT_EQ(wb.UserConstant[1], 1.0);
  EXPECT_EQ(wb.EquationKind, kUserDefined);
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_FALSE(wb.MathErrorFlag);
  EXPECT_EQ(wb.Pattern.FitIteration, 0);
  EXPECT_TRUE(ScreenShows("  Active Equation  = User Defined"));
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 2.0), 7.0);
}

// A definition that does not compile keeps the old formula, and so the
// active equation stays what it was, on both paths.
TEST_F(UserEquationPathsTest, FailedDefinitionLeavesTheActiveEquation) {
  for (const char* path : {"ei", "mcu"}) {
    LinearCombinationActive();
    Type(path);
    Line("c0*(x");
    Key(' ');  // the ERROR IN FUNCTION DEFINITION notice
    EXPECT_FALSE(Continue()) << path;
    EXPECT_EQ(wb.EquationKind, kLinearCombination) << path;
    EXPECT_FALSE(wb.NoEquation) << path;
    EXPECT_FALSE(wb.PlotRequest) << path;
    EXPECT_TRUE(ScreenShows("Linear Combination of Standard Forms")) << path;
    EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 2.0), 6.0) << path;
  }
}

}  // namespace
}  // namespace velmor::testing
