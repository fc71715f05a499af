// Fill Data from Equation: the table it builds and its screens.

#include "workbench/core/fill_data.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "workbench/analysis/analysis_fixture.h"
#include "workbench/equation/work_data.h"

namespace velmor::testing {
namespace {

// Tests reach the fill in two ways: FillTable directly for the numbers, and FillDataFromEquation
// through typed keys for the menus.
class FillDataTest : public AnalysisTest {
 protected:
  // Returns true when the task ends on the given keys and false when it is still waiting for more.
  // Each call starts the task again, so the keys spell the whole path from the first menu, as in
  // "ci" and then "cif".
  bool Fill(const std::string& keys) {
    Type(keys);
    return Runs([&] { FillDataFromEquation(wb); });
  }
  // Copies rows 1 to PointCount of a one-based column into a zero-based vector, so a comparison
  // checks the number of rows as well as their values.
  std::vector<double> Column(int column) const {
    std::vector<double> values;
    for (int i = 1; i <= wb.PointCount; ++i) values.push_back(wb.DataSet[column][i]);
    return values;
  }
  // Three points the filled table must not disturb when the task gives up.
  void SomeData() { Points({{2, 20}, {4, 40}, {8, 80}}); }
  void ExpectSomeDataKept() {
    EXPECT_EQ(wb.PointCount, 3);
    EXPECT_EQ(Column(kColumnX), (std::vector<double>{2, 4, 8}));
    EXPECT_EQ(Column(kColumnY), (std::vector<double>{20, 40, 80}));
    // The name is checked too, because a slope or integral fill puts a word in front of it.
    EXPECT_EQ(wb.VariableName[2], "y data");
  }
};

TEST_F(FillDataTest, RowsRunFromLoToHiAndEndExactlyOnHi) {
  struct Case {
    double lo, hi, step;
    std::vector<double> xs;
  };
  // Inner rows are lo plus a multiple of the step, not a running sum: 6 x 0.1 gives
  // 0.6000000000000001, while adding 0.1 six times gives 0.6. The comparison is exact, so a change
  // to summing would fail.
  const Case cases[] = {
      {0,
       1,
       0.1,
       {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001, 0.7000000000000001, 0.8,
        0.9, 1.0}},
      {0, 1, 0.3, {0, 0.3, 0.6, 0.8999999999999999, 1.0}},  // the last step is shortened
      // 3 x 0.3 falls an ulp short of 0.9: still no extra row just before hi.
      {0, 0.9, 0.3, {0, 0.3, 0.6, 0.9}},
      {5, 5, 1, {5}},
      {2, 1, 1, {2, 1}},  // lo above hi: lo, then hi
  };
  // With Y = X the second column must repeat the first, which shows that the equation is evaluated
  // at the very x stored in the row.
  User("X");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi << " by " << c.step);
    FillTable(wb, FillKind::kValue, c.lo, c.hi, c.step);
    EXPECT_EQ(Column(kColumnX), c.xs);
    EXPECT_EQ(Column(kColumnY), c.xs);
    for (int i = 1; i <= wb.PointCount; ++i) EXPECT_EQ(wb.DataSet[kColumnWeight][i], 1.0);
    EXPECT_FALSE(wb.NoData);
  }
}

TEST_F(FillDataTest, TheTableStopsAtTwoHundredRows) {
  User("X");
  // 1001 rows would be needed to reach 1000. The table holds 200, so it ends at 0 + 199 x 1.
  FillTable(wb, FillKind::kValue, 0, 1000, 1);
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(wb.DataSet[kColumnX][200], 199.0);  // short of hi
  // A step of 0 never reaches hi: 200 rows, all at lo.
  FillTable(wb, FillKind::kValue, 3, 4, 0);
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(Column(kColumnX), std::vector<double>(200, 3.0));
}

TEST_F(FillDataTest, ValuesSlopesAndRunningIntegralsOfATypedEquation) {
  // The constants are set before the equation is typed and make it 3x^2 - 2. At x = -0.5 that is
  // 0.75 - 2 = -1.25, and the values here are exact in binary, so they can be compared with ==.
  wb.UserConstant[0] = 3.0;
  wb.UserConstant[1] = -2.0;
  User("C0 * X^2 + C1");  // y = 3x^2 - 2
  FillTable(wb, FillKind::kValue, -1, 2, 0.5);
  EXPECT_EQ(Column(kColumnX), (std::vector<double>{-1, -0.5, 0, 0.5, 1, 1.5, 2}));
  EXPECT_EQ(Column(kColumnY), (std::vector<double>{1, -1.25, -2, -1.25, 1, 4.75, 10}));
  EXPECT_EQ(wb.VariableName[2], "y data");

  // The slope of 3x^2 - 2 is 6x. The tolerance leaves room for a derivative found numerically.
  FillTable(wb, FillKind::kSlope, -1, 2, 0.5);
  ASSERT_EQ(wb.PointCount, 7);
  for (int i = 1; i <= 7; ++i)
    EXPECT_NEAR(wb.DataSet[kColumnY][i], 6.0 * wb.DataSet[kColumnX][i], 1e-6) << i;
  EXPECT_EQ(wb.VariableName[2], "derivative y data");

  // Simpson's rule is exact for a quadratic: x^3 - 2x - (-1 + 2).
  FillTable(wb, FillKind::kIntegral, -1, 2, 0.5);
  ASSERT_EQ(wb.PointCount, 7);
  // The integral runs from the first row, so it starts at 0. At x = 2 it is 8 - 4 - 1 = 3.
  EXPECT_EQ(wb.DataSet[kColumnY][1], 0.0);
  for (int i = 1; i <= 7; ++i) {
    const double x = wb.DataSet[kColumnX][i];
    EXPECT_NEAR(wb.DataSet[kColumnY][i], x * x * x - 2 * x - 1.0, 1e-12) << i;
  }
  // The prefix goes in front of whatever the column is called at the time, so the integral fill
  // after the slope fill carries both words.
  EXPECT_EQ(wb.VariableName[2], "integral derivative y data");
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(FillDataTest, RunningIntegralOfAConstantAndOfASine) {
  User("1");
  FillTable(wb, FillKind::kIntegral, 0, 1, 0.25);
  EXPECT_EQ(Column(kColumnY), (std::vector<double>{0, 0.25, 0.5, 0.75, 1.0}));

  User("SIN(X)");
  // The integral from 0 is 1 - cos(x). One Simpson panel over a whole step of pi/4 can miss by up
  // to about 1e-4, so the tolerance of 1e-8 requires each step to be divided further.
  FillTable(wb, FillKind::kIntegral, 0, std::numbers::pi, std::numbers::pi / 4);
  ASSERT_EQ(wb.PointCount, 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(wb.DataSet[kColumnY][i], 1.0 - std::cos(wb.DataSet[kColumnX][i]), 1e-8) << i;
}

TEST_F(FillDataTest, ColumnsFollowTheIndependentVariableAndNamesStayWithinTheLimit) {
  // With the variables exchanged, x must be written to column 2 and the slope to column 1.
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  wb.VariableName[1] = std::string(155, 'n');
  Cubic(1, 2);  // y = 1 + 2x, a linear combination
  FillTable(wb, FillKind::kSlope, 0, 2, 1);
  EXPECT_EQ(Column(2), (std::vector<double>{0, 1, 2}));
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(wb.DataSet[1][i], 2.0, 1e-9);
  // The prefix takes 11 characters and 149 of the 155 remain, which makes 160. The excess is cut
  // from the end.
  EXPECT_EQ(wb.VariableName[1], "derivative " + std::string(149, 'n'));
  EXPECT_EQ(wb.VariableName[2], "y data");
}

TEST_F(FillDataTest, AMathErrorOfTheEquationIsReportedForThisFillOnly) {
  User("X");
  // A flag left from earlier work must not be taken for an error of this fill.
  wb.MathErrorFlag = true;
  FillTable(wb, FillKind::kValue, 1, 2, 1);
  EXPECT_FALSE(wb.MathErrorFlag);  // cleared at the start
  User("1 / X");
  // The middle row divides by zero at x = 0. The flag is raised, but the fill carries on and the
  // table still has its three rows.
  FillTable(wb, FillKind::kValue, -1, 1, 1);
  EXPECT_TRUE(wb.MathErrorFlag);
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(FillDataTest, WithoutAnEquationTheNoticeAppearsAndNothingChanges) {
  SomeData();
  // There are two ways to have no equation: a typed one that is not defined, and a spline that is
  // chosen but not ready although NoEquation is false.
  for (bool spline_kind : {false, true}) {
    wb.EquationKind = spline_kind ? kSpline : kUserDefined;
    wb.NoEquation = spline_kind ? false : true;
    wb.SplineReady = false;
    // Clears the first round's notice, which would otherwise satisfy the check in the second
    // round.
    console.Screen().ClearWindow();
    EXPECT_FALSE(Fill(""));
    EXPECT_TRUE(ScreenShows("NO EQUATION DEFINED"));
    // The equation is checked before the question about losing data, so the user is not asked to
    // give up data for nothing.
    EXPECT_FALSE(ScreenShows("Lose"));
    ExpectSomeDataKept();
    Key(' ');
    EXPECT_TRUE(Runs([&] { FillDataFromEquation(wb); }));
  }
}

TEST_F(FillDataTest, WithoutDataTheRangeStartsFromThePlotsXRange) {
  User("X^2");
  // With no points in memory the question about losing data is skipped and the kind menu comes
  // first.
  EXPECT_FALSE(Fill(""));
  EXPECT_EQ(Row(1).find(" Fill Data From Equation "), 27u);
  EXPECT_TRUE(ScreenShows("Y = X^2"));
  EXPECT_EQ(Cells(12, 11, 37), "█ Fill Data From Equation █");
  EXPECT_EQ(Cells(14, 11, 37), "█ Y vs. X                 █");
  EXPECT_EQ(Cells(15, 11, 37), "█ dY/dX vs. X             █");
  EXPECT_EQ(Cells(16, 11, 37), "█ Integral of Y vs. X     █");
  EXPECT_EQ(Cells(17, 11, 37), "█ <esc> Exit              █");
  EXPECT_EQ(At(13, 14).Background(), 7);  // the first item is highlighted

  Type("d");
  EXPECT_FALSE(Runs([&] { FillDataFromEquation(wb); }));
  EXPECT_EQ(Cells(8, 2, 36), "█           dY/dX vs. X           █");
  EXPECT_EQ(Cells(10, 2, 36), "█ Lower X Value    │ 1.0000000000 █");
  EXPECT_EQ(Cells(11, 2, 36), "█ Upper X Value    │ 10.000000000 █");
  // A tenth of the range: (10 - 1) / 10 = 0.9.
  EXPECT_EQ(Cells(12, 2, 36), "█ Increment of X   │ 0.9000000000 █");
  EXPECT_EQ(Cells(13, 2, 36), "█ Fill Data Table  │              █");
  EXPECT_EQ(Cells(14, 2, 36), "█ <esc> Exit       │              █");
  EXPECT_EQ(At(4, 13).Background(), 7);  // "Fill Data Table" is highlighted
  // Going through the menus fills nothing until the fill item is chosen.
  EXPECT_EQ(wb.PointCount, 0);
}

TEST_F(FillDataTest, TypedRangeFillsTheTableAndOpensTheSpreadsheet) {
  User("X^2");
  // Kind, lower 0, upper 1, increment 0.25, then Enter on the highlighted
  // "Fill Data Table".
  EXPECT_FALSE(Fill("yl0\ru1\ri.25\r\r"));
  EXPECT_EQ(Cells(1, 30, 51), "DATA ENTRY AND EDITING");
  EXPECT_EQ(Column(kColumnX), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  EXPECT_EQ(Column(kColumnY), (std::vector<double>{0, 0.0625, 0.25, 0.5625, 1}));
  EXPECT_FALSE(wb.NoData);
  EXPECT_TRUE(ScreenShows("0.25"));
  Key(27);  // leaving the spreadsheet ends the task
  EXPECT_TRUE(Runs([&] { FillDataFromEquation(wb); }));
}

TEST_F(FillDataTest, ABadEntrySetsTheValueToZero) {
  User("X");
  EXPECT_FALSE(Fill("yiabc\r"));
  EXPECT_EQ(Cells(12, 2, 36), "█ Increment of X   │ 0.0000000000 █");
  EXPECT_FALSE(Fill("yiabc\rf"));
  // An increment of 0 never gets past the lower value of 1, so the table runs to its limit with
  // 200 equal rows.
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(Column(kColumnX), std::vector<double>(200, 1.0));
}

TEST_F(FillDataTest, WithDataTheLossIsAskedAndTheRangeIsTheDataRange) {
  SomeData();
  User("X");
  EXPECT_FALSE(Fill(""));
  EXPECT_TRUE(ScreenShows("Unless Previously Saved, Data In Memory Will Be Lost"));
  EXPECT_TRUE(ScreenShows("█ Continue (lose present data) "));
  EXPECT_TRUE(ScreenShows("█ Save Data to a File "));
  EXPECT_FALSE(Fill("ci"));
  EXPECT_EQ(Cells(8, 2, 36), "█       Integral of Y vs. X       █");
  EXPECT_EQ(Cells(10, 2, 36), "█ Lower X Value    │ 2.0000000000 █");
  EXPECT_EQ(Cells(11, 2, 36), "█ Upper X Value    │ 8.0000000000 █");
  // Again a tenth of the range, (8 - 2) / 10 = 0.6, which gives the 11 rows checked below.
  EXPECT_EQ(Cells(12, 2, 36), "█ Increment of X   │ 0.6000000000 █");
  ExpectSomeDataKept();
  EXPECT_FALSE(Fill("cif"));
  EXPECT_EQ(wb.PointCount, 11);
  EXPECT_EQ(wb.DataSet[kColumnX][11], 8.0);
  EXPECT_NEAR(wb.DataSet[kColumnY][11], 30.0, 1e-12);  // (8^2 - 2^2) / 2
  EXPECT_EQ(wb.VariableName[2], "integral y data");
}

TEST_F(FillDataTest, TheFilledTableIsTheEquationsOwnWhateverTheTransposes) {
  // The equation is fitted to ln x and ln y, and its rows are in those
  // variables: the transposes must not be applied to them a second time.
  SomeData();
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "ln(x)"));
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "ln(y)"));
  User("2 * X");
  EXPECT_FALSE(Fill("cy\r"));
  ASSERT_EQ(wb.PointCount, 11);
  // The proposed range is in the fitted variable: it runs from ln 2 to ln 8, not from 2 to 8.
  EXPECT_NEAR(wb.DataSet[kColumnX][1], std::log(2.0), 1e-12);
  EXPECT_NEAR(wb.DataSet[kColumnX][11], std::log(8.0), 1e-12);
  // The fill has put both transposes back to the plain variables.
  EXPECT_TRUE(ScreenShows(" x = X "));
  EXPECT_TRUE(ScreenShows(" y = Y "));
  PrepareWorkData(wb, wb, wb, wb);
  ASSERT_EQ(wb.WorkCount, 11);
  for (int i = 1; i <= 11; ++i) {
    // Had ln(x) stayed in force, the first WorkX would be ln(ln 2), about -0.367, instead of ln 2,
    // about 0.693.
    EXPECT_EQ(wb.WorkX[i], wb.DataSet[kColumnX][i]) << i;
    EXPECT_NEAR(wb.WorkY[i], 2.0 * wb.WorkX[i], 1e-12) << i;
  }
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(FillDataTest, EscOrExitInAnyMenuLeavesTheTableUntouched) {
  const char* const scripts[] = {
      "\x1b",     // the data-loss menu
      "<",        // its "<esc> Exit"
      "c\x1b",    // the kind menu
      "c<",       // its "<esc> Exit"
      "cy\x1b",   // the settings menu
      "cyl5\r<",  // after changing lo, its "<esc> Exit"
  };
  User("X");
  for (const char* keys : scripts) {
    SCOPED_TRACE(keys);
    // The points are set afresh for each script, so a table damaged by one cannot affect the next.
    SomeData();
    EXPECT_TRUE(Fill(keys));
    ExpectSomeDataKept();
  }
}

TEST_F(FillDataTest, SavingFirstGoesOnOnlyWhenAFileWasWritten) {
  const auto dir = std::filesystem::temp_directory_path() / "velmor_fill_data_test";
  // Removes what an earlier run may have left, since an old kept.X_Y would make the check for the
  // saved file meaningless.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  wb.CurrentDirectory = dir.string() + "/";
  SomeData();
  User("X");

  // No name and no last file: nothing is written, so the task gives up.
  EXPECT_TRUE(Fill("s\r"));
  ExpectSomeDataKept();

  // The s chooses saving and the rest is the file name, "kept". The extension is added by the
  // program.
  EXPECT_FALSE(Fill("skept\r"));
  EXPECT_TRUE(std::filesystem::exists(dir / "kept.X_Y"));
  EXPECT_TRUE(ScreenShows("Integral of Y vs. X"));  // the kind menu follows
  ExpectSomeDataKept();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmor::testing
