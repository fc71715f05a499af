// Select Independent: the column menu, the report and the swap of roles and
// axis labels with their flags.

#include "workbench/files/select_independent.h"

#include <string>

#include "files_fixture.h"

namespace velmor::testing {
namespace {

namespace key = platform::key;

class SelectIndependentTest : public FilesTest {
 protected:
  SelectIndependentTest() {
    wb.NoData = false;
    wb.PointCount = 3;
    wb.VariableName[1] = "time";
    wb.VariableName[2] = "speed";
    wb.Plot.XaxisLabel = "Seconds";
    wb.Plot.YaxisLabel = "Metres per second";
    wb.Plot.XaxisLabelGiven = true;
    wb.Plot.YaxisLabelGiven = false;
  }
  bool Select() {
    return Runs([&] { SelectIndependentVariable(wb); });
  }
  void ExpectUnchanged() {
    EXPECT_EQ(wb.IndependentVar, 1);
    EXPECT_EQ(wb.DependentVar, 2);
    EXPECT_EQ(wb.Plot.XaxisLabel, "Seconds");
    EXPECT_EQ(wb.Plot.YaxisLabel, "Metres per second");
    EXPECT_TRUE(wb.Plot.XaxisLabelGiven);
    EXPECT_FALSE(wb.Plot.YaxisLabelGiven);
  }
};

TEST_F(SelectIndependentTest, MenuOpensOnTheCurrentIndependentColumn) {
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  EXPECT_FALSE(Select());
  // A double box of columns 21..53, rows 10..16, as wide as its title.
  EXPECT_EQ(Cells(10, 21, 22), "╔═");
  EXPECT_EQ(Cells(11, 21, 53), "║  SELECT INDEPENDENT VARIABLE  ║");
  EXPECT_EQ(Cells(12, 21, 22), "╠═");
  EXPECT_EQ(Cells(13, 23, 29), "1) time");
  EXPECT_EQ(Cells(14, 22, 31), " 2) speed ");
  EXPECT_EQ(Cells(15, 23, 32), "<esc> Exit");
  EXPECT_EQ(Cells(16, 53, 53), "╝");
  EXPECT_TRUE(Highlighted(22, 14));
  EXPECT_FALSE(Highlighted(22, 13));
}

TEST_F(SelectIndependentTest, SameColumnReportsAndChangesNothing) {
  Type("1");
  EXPECT_FALSE(Select());  // waiting at the report
  // The report's solid box: columns 21..56, rows 16..22.
  EXPECT_EQ(Cells(16, 21, 22), "▄▄");
  EXPECT_EQ(Cells(18, 21, 56), "█  Independent variable is : time  █");
  EXPECT_EQ(Cells(19, 21, 56), "█  Dependent variable is : speed   █");
  EXPECT_EQ(Cells(21, 21, 56), "█    Hit Any Key To Continue       █");
  EXPECT_EQ(Cells(22, 21, 22), "▀▀");
  ExpectUnchanged();

  Type("1 ");
  ASSERT_TRUE(Select());
  ExpectUnchanged();
}

TEST_F(SelectIndependentTest, OtherColumnSwapsRolesAndLabelTextsAndBackAgain) {
  Type("2 ");
  ASSERT_TRUE(Select());
  EXPECT_EQ(Cells(18, 21, 57), "█  Independent variable is : speed  █");
  EXPECT_EQ(Cells(19, 21, 57), "█  Dependent variable is : time     █");
  EXPECT_EQ(wb.IndependentVar, 2);
  EXPECT_EQ(wb.DependentVar, 1);
  EXPECT_EQ(wb.Plot.XaxisLabel, "Metres per second");
  EXPECT_EQ(wb.Plot.YaxisLabel, "Seconds");
  // Whether a label was given goes with its text.
  EXPECT_FALSE(wb.Plot.XaxisLabelGiven);
  EXPECT_TRUE(wb.Plot.YaxisLabelGiven);

  // The menu now opens on item 2; Up and Enter choose the first again.
  Ext(key::kUp);
  Key(key::kEnter);
  Key(' ');
  ASSERT_TRUE(Select());
  ExpectUnchanged();
}

struct LeaveCase {
  const char* name;
  int key;
};

class Leaving : public SelectIndependentTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, ChangesNothingAndShowsNoReport) {
  Key(GetParam().key);
  ASSERT_TRUE(Select());
  ExpectUnchanged();
  EXPECT_FALSE(ScreenShows("Hit Any Key"));
}

INSTANTIATE_TEST_SUITE_P(Keys, Leaving,
                         ::testing::Values(LeaveCase{"Esc", key::kEsc},
                                           LeaveCase{"ExitEntry", '<'}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SelectIndependentTest, F10AtTheReportPrintsAndCountsAsTheKey) {
  int printed = 0;
  wb.ui.PrintScreen = [&] { ++printed; };
  Key('2');
  Ext(key::kF10);
  ASSERT_TRUE(Select());
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(wb.IndependentVar, 2);
}

TEST_F(SelectIndependentTest, LongColumnNamesStayWithinTheScreen) {
  wb.VariableName[1] = std::string(160, 'a');
  Type("1");
  EXPECT_FALSE(Select());
  // Both boxes are pushed to the left edge and keep their frames; the cut
  // name ends in '~'.
  EXPECT_EQ(Cells(18, 1, 3), "█  ");
  EXPECT_EQ(Cells(18, 3, 80), " Independent variable is : " + std::string(48, 'a') + "~ █");
  EXPECT_EQ(Cells(13, 1, 3), "║ 1");
  EXPECT_EQ(Cells(13, 76, 80), "aa~ ║");
  EXPECT_EQ(Cells(19, 3, 28), " Dependent variable is : s");
}

TEST_F(SelectIndependentTest, NoDataShowsTheNoticeWidenedByTheTitle) {
  wb.NoData = true;
  Key(' ');
  ASSERT_TRUE(Select());
  // The 29-character title widens the box to columns 24..56.
  EXPECT_EQ(Cells(14, 24, 56), "█        NO DATA ENTERED        █");
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_FALSE(ScreenShows("1) time"));
  ExpectUnchanged();
}

TEST_F(SelectIndependentTest, NoDataWithWarningsSuppressedShowsNothing) {
  wb.NoData = true;
  wb.SuppressDataWarnings = true;
  ASSERT_TRUE(Select());
  EXPECT_EQ(backend.Bells(), 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Cells(r, 1, 80), std::string(80, ' ')) << r;
  ExpectUnchanged();
}

}  // namespace
}  // namespace velmor::testing
