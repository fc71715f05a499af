// Every way the main program comes to draw the plot: Display Plot, Display
// Graph in the set-up menus, after a fit to the common forms and after an
// integration; each draws on the graphics screen, waits for a key and
// returns to the menus.

#include <cmath>

#include "support/counting_display.h"
#include "support/workbench_fixture.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

class PlotPathsTest : public WorkbenchTest {
 protected:
  PlotPathsTest() {
    StartWorkbench(wb);
    wb.ShowHowToUse = false;
    wb.Graphics.ConnectDisplay(&display, "");
  }
  // Runs the main loop on the keys; true when a plot was shown and its key
  // taken, so the loop came back to the bar menu.
  bool Plots(const std::string& keys) {
    const int before = display.shown;
    Type(keys);
    Continue();
    return display.shown == before + 1 && !wb.PlotRequest && !wb.ui.GraphicsActive &&
           ScreenShows("Files") && ScreenShows("Math Operation");
  }
  bool FrameDrawn() const {
    const auto& l = wb.Layout;
    return wb.Graphics.GetPixel(l.PlotLeft, l.PlotTop) != 0 &&
           wb.Graphics.GetPixel(l.PlotLeft + l.PlotWidth, l.PlotTop + l.PlotHeight) != 0;
  }

  CountingDisplay display;
};

TEST_F(PlotPathsTest, DisplayPlot) {
  FivePointsOfASquare();
  EXPECT_TRUE(Plots("gdx"));
  EXPECT_TRUE(FrameDrawn());
  EXPECT_EQ(wb.Plot.SubTitle, " ");
}

TEST_F(PlotPathsTest, DisplayGraphInTheAxesAndLabelsMenus) {
  FivePointsOfASquare();
  EXPECT_TRUE(Plots("gadx"));
  EXPECT_TRUE(Plots("gaxdx"));  // from the X range submenu
  EXPECT_TRUE(Plots("gldx"));
  EXPECT_TRUE(FrameDrawn());
  // Changed settings count: the plot now has logarithmic axes.
  EXPECT_TRUE(Plots("gahvdx"));
  EXPECT_TRUE(wb.Plot.XaxisLog);
  EXPECT_DOUBLE_EQ(wb.Scaling.AxisXmin, 0);
}

TEST_F(PlotPathsTest, AfterTheFitToCommonFormsAndInTheResultsReview) {
  FivePointsOfASquare();
  // Math, CurveFit, Fit to Common Equation Forms, total error; the key after
  // "SEARCH ENDED", then the plot's key.
  EXPECT_TRUE(Plots("mcffxx"));
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.Plot.SubTitle.substr(0, 6), "( y = ");
  EXPECT_TRUE(FrameDrawn());
  // Equations, Choose Linearized Equation, Display Plot.
  EXPECT_TRUE(Plots("ecdx"));
  EXPECT_EQ(wb.Plot.SubTitle, " ");
}

TEST_F(PlotPathsTest, AfterAnIntegrationWithShadingAndTheNetArea) {
  FivePointsOfASquare();
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "X^2"));
  wb.UserEquation = "X^2";
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  // Math, Integrate from 2 to 4, the result's key, the plot's key.
  EXPECT_TRUE(Plots("miL2\rU4\rIxx"));
  EXPECT_NE(wb.Plot.SubTitle.find("Net area under curve = "), std::string::npos);
  EXPECT_NE(wb.Plot.SubTitle.find("18.66666666"), std::string::npos);
  EXPECT_FALSE(wb.IntegrationDone);  // consumed by the next pass
  // The shading: the column at x = 3 is lit from the zero line up to 9.
  const auto& s = wb.Scaling;
  const auto& l = wb.Layout;
  const int column =
      l.PlotLeft +
      static_cast<int>(std::lround(l.PlotWidth * (3 - s.AxisXmin) / (s.AxisXmax - s.AxisXmin)));
  const int row_of_4 =
      l.PlotTop +
      static_cast<int>(std::lround(l.PlotHeight * (s.AxisYmax - 4) / (s.AxisYmax - s.AxisYmin)));
  EXPECT_NE(wb.Graphics.GetPixel(column, row_of_4), 0);
  // Another command afterwards: no shading, no net area.
  EXPECT_TRUE(Plots("gdx"));
  EXPECT_EQ(wb.Plot.SubTitle, " ");
  EXPECT_EQ(wb.Graphics.GetPixel(column + 3, row_of_4), 0);
}

TEST_F(PlotPathsTest, NoDisplayShowsTheDriverNoticeEveryTime) {
  wb.Graphics.ConnectDisplay(nullptr, "");
  FivePointsOfASquare();
  Type("gd");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows(" NO GRAPHICS DRIVER FILES FOUND "));
  EXPECT_TRUE(ScreenShows("Program aborted..."));
  Type("x");
  EXPECT_FALSE(Continue());
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_TRUE(ScreenShows("Math Operation"));
}

}  // namespace
}  // namespace velmor::testing
