// The plot set-up menus on the headless screen: values shown, toggles,
// number and text prompts, the submenus, and Display Graph from any level.

#include "workbench/core/plot_setup_menus.h"

#include "support/headless_workbench.h"
#include "workbench/core/program.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

class PlotSetupMenusTest : public HeadlessWorkbench {
 protected:
  PlotSetupMenusTest() { StartWorkbench(wb); }

  bool Axes(const std::string& keys) {
    Type(keys);
    return Runs([&] { ModifyPlotAxes(wb); });
  }
  bool Labels(const std::string& keys) {
    Type(keys);
    return Runs([&] { ModifyPlotLabels(wb); });
  }
  void SomeData() {
    wb.PointCount = 2;
    wb.DataSet[kColumnX][1] = 1;
    wb.DataSet[kColumnY][1] = 2;
    wb.DataSet[kColumnX][2] = 3;
    wb.DataSet[kColumnY][2] = 5;
    wb.NoData = false;
  }
  // Where an item of the menu on screen starts: right of the box's frame.
  std::size_t ItemAt(const std::string& row, const std::string& item) const {
    for (const char* frame : {"│ ", "║ ", "█ "}) {
      const std::size_t at = row.find(frame + item + " ");
      if (at != std::string::npos) return at + std::string(frame).size();
    }
    return std::string::npos;
  }
  // The value column next to an item ("" when the item is not shown).
  std::string ValueOf(const std::string& item) const {
    for (int r = 1; r <= 25; ++r) {
      const std::string row = Row(r);
      const std::size_t at = ItemAt(row, item);
      if (at == std::string::npos) continue;
      const std::size_t bar = row.find("│ ", at + item.size());
      if (bar == std::string::npos) continue;  // a title, not an item
      std::string value = row.substr(bar + std::string("│ ").size());
      // Up to the box's right frame.
      for (const char* frame : {"│", "║", "█"}) {
        const std::size_t end = value.rfind(frame);
        if (end != std::string::npos) value.erase(end);
      }
      while (!value.empty() && value.back() == ' ') value.pop_back();
      return value;
    }
    return "";
  }
  bool Shown(const std::string& item) const {
    for (int r = 1; r <= 25; ++r)
      if (ItemAt(Row(r), item) != std::string::npos) return true;
    return false;
  }
};

TEST_F(PlotSetupMenusTest, AxesMenuShowsTheSettings) {
  EXPECT_FALSE(Axes(""));
  EXPECT_TRUE(ScreenShows("Modify Plot Axes"));
  EXPECT_EQ(ValueOf("Horizontal Scale"), "Linear");
  EXPECT_EQ(ValueOf("Vertical Scale"), "Linear");
  EXPECT_EQ(ValueOf("Grid Pattern"), "On");
  // Without data the X range is always the user's.
  EXPECT_EQ(ValueOf("X Axis Plot Range"), "1.0000000000 to 10.000000000");
  EXPECT_EQ(ValueOf("Y Axis Plot Range"), "Automatic Range Setting");
  EXPECT_EQ(ValueOf("Size Plotted Data Points"), "Automatic");
  EXPECT_TRUE(Shown("Display Graph"));
  EXPECT_TRUE(Shown("<esc> Exit"));

  SomeData();
  EXPECT_FALSE(Axes(""));
  EXPECT_EQ(ValueOf("X Axis Plot Range"), "Automatic Range Setting");
  wb.Plot.ProgCalcsYrange = false;
  wb.Plot.UserPointSize = true;
  EXPECT_FALSE(Axes(""));
  EXPECT_EQ(ValueOf("Y Axis Plot Range"), "1.0000000000 to 10.000000000");
  EXPECT_EQ(ValueOf("Size Plotted Data Points"), "Manual (4 pixels)");
}

TEST_F(PlotSetupMenusTest, RangesWithTheMinimumAboveTheMaximumAreRepaired) {
  wb.Plot.UserXmin = 5;
  wb.Plot.UserXmax = 2;
  wb.Plot.UserYmin = -1;
  wb.Plot.UserYmax = -3;
  EXPECT_FALSE(Axes(""));
  EXPECT_EQ(wb.Plot.UserXmax, 51);
  EXPECT_EQ(wb.Plot.UserYmax, -9);
  EXPECT_EQ(ValueOf("X Axis Plot Range"), "5.0000000000 to 51.000000000");
}

TEST_F(PlotSetupMenusTest, TogglesAndLeaving) {
  EXPECT_FALSE(Axes("HVG"));
  EXPECT_TRUE(wb.Plot.XaxisLog);
  EXPECT_TRUE(wb.Plot.YaxisLog);
  EXPECT_FALSE(wb.Plot.GridPattern);
  EXPECT_EQ(ValueOf("Horizontal Scale"), "Logarithmic");
  EXPECT_EQ(ValueOf("Grid Pattern"), "Off");
  EXPECT_TRUE(Axes("\x1b"));
  EXPECT_TRUE(Axes("<"));
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(PlotSetupMenusTest, XRangeWithoutData) {
  EXPECT_FALSE(Axes("X"));
  EXPECT_TRUE(ScreenShows("Define X Plot Range"));
  EXPECT_EQ(ValueOf("X Range"), "Manual Range Setting");
  EXPECT_EQ(ValueOf("Low X value"), "1.0000000000");
  EXPECT_TRUE(Shown("High X value"));
  EXPECT_FALSE(Shown("Range"));
  // Toggling changes nothing on screen without data.
  EXPECT_FALSE(Axes("XX"));
  EXPECT_EQ(ValueOf("X Range"), "Manual Range Setting");

  // The prompt opens at the top left; a bad entry stores 0.
  EXPECT_FALSE(Axes("XL"));
  EXPECT_TRUE(ScreenShows("Input low X value: "));
  EXPECT_NE(Row(3).find("Input low X value: "), std::string::npos);
  EXPECT_FALSE(Axes("XL-2.5\r"));
  EXPECT_EQ(wb.Plot.UserXmin, -2.5);
  EXPECT_EQ(ValueOf("Low X value"), "-2.5000000000");
  // Esc in the prompt stores 0; Esc in the submenu goes back to the axes
  // menu, which repairs the range: 0 > -2.5? no, -2.5 < 0 stays.
  EXPECT_FALSE(Axes("XH\x1b"));
  EXPECT_EQ(wb.Plot.UserXmax, 0);
  EXPECT_FALSE(Axes("XL4\r\x1b"));
  EXPECT_TRUE(ScreenShows("Modify Plot Axes"));
  EXPECT_EQ(wb.Plot.UserXmax, 41);
}

TEST_F(PlotSetupMenusTest, XRangeWithData) {
  SomeData();
  EXPECT_FALSE(Axes("X"));
  EXPECT_EQ(ValueOf("X Range"), "Automatic Range Setting");
  EXPECT_FALSE(Shown("Low X value"));
  EXPECT_EQ(wb.ui.MenuCount, 4);
  EXPECT_EQ(wb.ui.MenuValue[2], "Plot Equation Over Data Range Only  ");

  // Each run starts from the settings the last one left.
  EXPECT_FALSE(Axes("XXR"));
  EXPECT_TRUE(wb.Plot.UserSizedXrange);
  EXPECT_TRUE(wb.Plot.PlotFullXrange);
  EXPECT_EQ(wb.ui.MenuCount, 6);
  EXPECT_EQ(ValueOf("X Range"), "Manual Range Setting");
  EXPECT_EQ(ValueOf("High X value"), "10.000000000");
  EXPECT_EQ(ValueOf("Range"), "Plot Equations Over Full Graph Width");
  // Back in the axes menu the manual range is shown.
  EXPECT_FALSE(Axes("X\x1b"));
  EXPECT_EQ(ValueOf("X Axis Plot Range"), "1.0000000000 to 10.000000000");
}

TEST_F(PlotSetupMenusTest, YRange) {
  EXPECT_FALSE(Axes("Y"));
  EXPECT_TRUE(ScreenShows("Define Y Plot Range"));
  EXPECT_EQ(ValueOf("Y Range"), "Automatic Range Setting");
  EXPECT_EQ(ValueOf("Range"), "Limited to 2x Data Range (if present)");
  EXPECT_FALSE(Axes("YR"));
  EXPECT_FALSE(wb.Plot.LimitYrange);
  EXPECT_EQ(wb.ui.MenuValue[2], "Plot Full Equation and/or Data Range ");

  EXPECT_FALSE(Axes("YY"));
  EXPECT_FALSE(wb.Plot.ProgCalcsYrange);
  EXPECT_EQ(wb.ui.MenuCount, 5);
  EXPECT_EQ(ValueOf("Y Range"), "Manual Range Setting");
  EXPECT_FALSE(Shown("Range"));
  EXPECT_FALSE(Axes("YH25\rL0.5\r"));
  EXPECT_EQ(wb.Plot.UserYmax, 25);
  EXPECT_EQ(wb.Plot.UserYmin, 0.5);
  EXPECT_EQ(ValueOf("High Y value"), "25.000000000");
  EXPECT_FALSE(Axes("Y\x1b"));
  EXPECT_EQ(ValueOf("Y Axis Plot Range"), "0.5000000000 to 25.000000000");
}

TEST_F(PlotSetupMenusTest, PointSize) {
  EXPECT_FALSE(Axes("S"));
  EXPECT_TRUE(ScreenShows("Sizing Plotted Data Points"));
  EXPECT_EQ(ValueOf("Sizing"), "Automatic");
  EXPECT_TRUE(Shown("Display Plot"));
  EXPECT_EQ(wb.ui.MenuCount, 3);
  EXPECT_FALSE(Axes("SS"));
  EXPECT_EQ(ValueOf("Sizing"), "Manual Sizing");
  EXPECT_EQ(ValueOf("Radius of Points (pixels)"), "4");
  EXPECT_FALSE(Axes("SR"));
  EXPECT_TRUE(ScreenShows("Input Point Size (pixels): "));
  EXPECT_FALSE(Axes("SR7\r\x1b"));
  EXPECT_EQ(wb.Plot.PointSize, 7);
  EXPECT_EQ(ValueOf("Size Plotted Data Points"), "Manual (7 pixels)");
}

TEST_F(PlotSetupMenusTest, DisplayGraphFromAnyLevelLeavesEverything) {
  SomeData();
  for (const char* keys : {"D", "XD", "YD", "SD", "SSD"}) {
    SCOPED_TRACE(keys);
    wb.PlotRequest = false;
    EXPECT_TRUE(Axes(keys));
    EXPECT_TRUE(wb.PlotRequest);
  }
  EXPECT_TRUE(Labels("D"));
  EXPECT_TRUE(wb.PlotRequest);
}

TEST_F(PlotSetupMenusTest, DisplayGraphWithNothingToShowRequestsNoPlot) {
  EXPECT_TRUE(Axes("XD"));
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_TRUE(Labels("D"));
  EXPECT_FALSE(wb.PlotRequest);
  // An equation alone is enough.
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "X"));
  wb.EquationKind = kUserDefined;
  wb.NoEquation = false;
  EXPECT_TRUE(Axes("D"));
  EXPECT_TRUE(wb.PlotRequest);
}

TEST_F(PlotSetupMenusTest, SubmenusShareTheirPositionDuringOneVisit) {
  SomeData();
  // Left through "<esc> Exit" (item 4), the X range menu hands item 4 to the
  // Y range menu, where it is "<esc> Exit" again.
  EXPECT_FALSE(Axes("X<Y"));
  EXPECT_TRUE(ScreenShows("Define Y Plot Range"));
  int exit_row = 0, first_row = 0;
  for (int r = 1; r <= 25; ++r) {
    if (Row(r).find("<esc> Exit") != std::string::npos) exit_row = r;
    if (Row(r).find("Y Range") != std::string::npos) first_row = r;
  }
  ASSERT_GT(exit_row, 0);
  ASSERT_GT(first_row, 0);
  EXPECT_NE(At(4, exit_row).attr, At(4, first_row).attr);
  // A new visit starts the submenus at their first item again.
  EXPECT_TRUE(Axes("X<\x1b"));
  EXPECT_FALSE(Axes("Y"));
  EXPECT_EQ(At(4, exit_row).attr, At(4, exit_row + 1).attr);
  EXPECT_NE(At(4, first_row).attr, At(4, exit_row).attr);
}

TEST_F(PlotSetupMenusTest, LabelsMenu) {
  EXPECT_FALSE(Labels(""));
  EXPECT_TRUE(ScreenShows("Modify Plot Labels"));
  EXPECT_EQ(ValueOf("Main Plot Title"), "Velmor Results");
  EXPECT_EQ(ValueOf("Subtitle"), "\"no subtitle defined\"");
  EXPECT_EQ(ValueOf("X Axis Label"), "<use X data label>");
  EXPECT_EQ(ValueOf("Y Axis Label"), "<use Y data label>");
  EXPECT_EQ(ValueOf("Anotate Graph"), "Date");
  EXPECT_FALSE(wb.Plot.SubTitleGiven);

  EXPECT_FALSE(Labels("A"));
  EXPECT_EQ(ValueOf("Anotate Graph"), "none");
  EXPECT_FALSE(wb.Plot.AnnotateGraph);

  EXPECT_FALSE(Labels("MMy Title\r"));
  EXPECT_EQ(wb.Plot.PlotTitle, "My Title");
  EXPECT_EQ(ValueOf("Main Plot Title"), "My Title");
  EXPECT_FALSE(Labels("SFirst run\r"));
  EXPECT_TRUE(wb.Plot.SubTitleGiven);
  EXPECT_EQ(ValueOf("Subtitle"), "First run");
  // Esc in a text prompt stores an empty text.
  EXPECT_FALSE(Labels("M\x1b"));
  EXPECT_EQ(wb.Plot.PlotTitle, "");
}

TEST_F(PlotSetupMenusTest, AxisLabelAsksOnceThenSwitchesBack) {
  EXPECT_FALSE(Labels("X"));
  EXPECT_TRUE(ScreenShows("Input X Axis Label"));
  EXPECT_FALSE(Labels("XTime (s)\r"));
  EXPECT_TRUE(wb.Plot.XaxisLabelGiven);
  EXPECT_EQ(ValueOf("X Axis Label"), "Time (s)");
  // Again: back to the data label without a question; the text is kept.
  EXPECT_FALSE(Labels("X"));
  EXPECT_FALSE(wb.Plot.XaxisLabelGiven);
  EXPECT_EQ(wb.Plot.XaxisLabel, "Time (s)");
  EXPECT_EQ(ValueOf("X Axis Label"), "<use X data label>");
  EXPECT_FALSE(ScreenShows("Input X Axis Label"));

  EXPECT_FALSE(Labels("YCount\r"));
  EXPECT_EQ(ValueOf("Y Axis Label"), "Count");
  EXPECT_TRUE(wb.Plot.YaxisLabelGiven);
}

TEST_F(PlotSetupMenusTest, TheMenusRememberTheirItem) {
  EXPECT_TRUE(Axes("G\x1b"));
  EXPECT_EQ(wb.Positions.PlotAxes, 0);
  EXPECT_TRUE(Axes("G<"));
  EXPECT_EQ(wb.Positions.PlotAxes, 8);
  EXPECT_TRUE(Labels("A<"));
  EXPECT_EQ(wb.Positions.PlotLabels, 7);
}

}  // namespace
}  // namespace velmor::testing
