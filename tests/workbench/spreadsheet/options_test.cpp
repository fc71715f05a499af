// The SPREADSHEET OPTIONS menu and what it opens: naming, display formats,
// insert and delete, the transposes, the independent variable, Main Menu.

#include <string>

#include "sheet_fixture.h"

namespace velmor::testing {
namespace {

// Drives the options menu and the menus below it by single keys and checks both the workbench and
// the cells. Options() sends F1 to the sheet, so a script that goes on after a choice must first
// leave a menu that repeats, such as the formats and name menus, with Esc or <. Where a script
// ends inside a menu, Edit() returns false with that menu on the screen. The next Edit() starts
// again on point 1, while the settings in wb carry over.
class OptionsTest : public SheetTest {
 protected:
  OptionsTest() { Points({{1, 10}, {2, 20}, {3, 30}}); }
  void Options() { Ext(key::kF1); }
};

TEST_F(OptionsTest, FunctionKeyOpensTheOptionsOverTheLowerScreen) {
  Ext(key::kDown);
  Options();
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(12, 27, 53), "select a spreadsheet option");
  EXPECT_TRUE(Reverse(1, 12));
  EXPECT_TRUE(Reverse(80, 12));
  EXPECT_FALSE(ScreenShows("HIT ESC TO EXIT"));
  EXPECT_FALSE(ScreenShows("DATA TRANSPOSITION"));
  // The menu from column 2, rows 13 to 25, on its last item.
  EXPECT_EQ(Cells(13, 2, 3), "╔═");
  EXPECT_TRUE(ScreenShows("SPREADSHEET OPTIONS"));
  const char* items[] = {"Name X or Y",         "Format of Display", "Insert at Data Point 2",
                         "Delete Data Point 2", "X Data Transpose",  "Y Data Transpose",
                         "Select Independent",  "Main Menu",         "Return to SpreadSheet"};
  for (int k = 0; k < 9; ++k) {
    const std::string item = items[k];
    // The nine items stand in rows 16 to 24 from column 4, so the last column of an item is 3 plus
    // its length.
    EXPECT_EQ(Cells(16 + k, 4, 3 + static_cast<int>(item.size())), item) << item;
  }
  EXPECT_TRUE(Reverse(4, 24));
  EXPECT_FALSE(Reverse(4, 23));
  // The table above stays.
  EXPECT_EQ(Cells(6, 6, 18), "         2.00");
}

TEST_F(OptionsTest, SlashAndOtherFunctionKeysOpenTheOptionsToo) {
  // 0 is no scan code here; it stands for the typed slash.
  for (int scan : {0, key::kF2, key::kF9, key::kShiftTab}) {
    scan == 0 ? Type("/") : Ext(scan);
    EXPECT_FALSE(Edit());
    EXPECT_TRUE(ScreenShows("SPREADSHEET OPTIONS")) << scan;
    // The screen is wiped so that a title left from this round cannot satisfy the next check. The
    // full window is set first, since a menu may have left a smaller one.
    console.Screen().SetWindow(1, 1, 80, 25);
    console.Screen().ClearWindow();
  }
}

TEST_F(OptionsTest, ReturnAndEscGoBackToTheRedrawnSheet) {
  // int{'r'} gives both answers the same type, which the braced list needs.
  for (int answer : {int{'r'}, 27}) {
    Ext(key::kDown);
    Options();
    Key(answer);
    EXPECT_FALSE(Edit());
    EXPECT_TRUE(ScreenShows("HIT ESC TO EXIT,  F1 for options"));
    EXPECT_FALSE(ScreenShows("SPREADSHEET OPTIONS"));
    // Two in both rounds: Down starts from point 1 again in the second run.
    EXPECT_EQ(StatusIndex(), 2);
    EXPECT_FALSE(wb.ExitToMainMenu);
  }
}

TEST_F(OptionsTest, MainMenuEndsTheEditor) {
  Options();
  Key('m');
  ASSERT_TRUE(Edit());
  EXPECT_TRUE(wb.ExitToMainMenu);
  EXPECT_FALSE(wb.NoData);
  // The next run starts afresh and does not end at the first option.
  Options();
  Key('r');
  EXPECT_FALSE(Edit());
  EXPECT_FALSE(wb.ExitToMainMenu);
}

TEST_F(OptionsTest, InsertAndDeleteWorkOnTheCurrentPoint) {
  Ext(key::kDown);
  Options();
  // The x data go from 1, 2, 3 to 1, 0, 2, 3; the first deletion removes the 0 and the second the
  // 2, as the cursor stays on point 2 throughout.
  Key('i');
  Options();
  Key('d');
  Options();
  Key('d');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(X(1), 1.0);
  EXPECT_EQ(X(2), 3.0);
}

// Display formats.

TEST_F(OptionsTest, FormatsMenuShowsEachColumnsSetting) {
  // Keeps the start of the editor from judging the formats by the values, so the two set below
  // reach the menu.
  wb.Formats.SetDecimalPoints = true;
  wb.Formats.YtranDecimalP = -1;
  wb.Formats.XtranDecimalP = 5;
  Options();
  Key('f');
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("SpreadSheet Display Formats"));
  EXPECT_FALSE(ScreenShows("SPREADSHEET OPTIONS"));
  EXPECT_NE(Row(19).find("1) X data"), std::string::npos);
  EXPECT_NE(Row(19).find("│ 2 decimal places"), std::string::npos);
  EXPECT_NE(Row(21).find("│ 5 decimal places"), std::string::npos);
  EXPECT_NE(Row(22).find("4) Y transpose"), std::string::npos);
  EXPECT_NE(Row(22).find("│ Floating Format"), std::string::npos);
  EXPECT_NE(Row(23).find("5) All columns"), std::string::npos);
  EXPECT_EQ(Cells(16, 21, 22), "╔═");
  EXPECT_TRUE(Reverse(23, 19));
}

TEST_F(OptionsTest, SecondFormatsMenuIsTitledWithTheColumnAndOpensOnTwoDecimals) {
  Options();
  Key('f');
  Key('3');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(15, 57, 67), "X transpose");
  for (int n = 0; n <= 6; ++n)
    EXPECT_EQ(Cells(17 + n, 53, 68), std::to_string(n) + " decimal places");
  EXPECT_EQ(Cells(24, 53, 71), "Floating (E format)");
  // The choice of n decimals stands in row 17 + n, so row 19 is the choice of 2.
  EXPECT_TRUE(Reverse(53, 19));
  EXPECT_FALSE(Reverse(53, 18));
}

struct FormatChoice {
  const char* name;
  char column;  // '1' to '5'
  char format;  // '0' to '6', 'f' floating
  // The settings expected afterwards, -1 for the E format.
  int xdata, ydata, xtran, ytran;
};

class FormatChoiceTest : public OptionsTest, public ::testing::WithParamInterface<FormatChoice> {};

TEST_P(FormatChoiceTest, ChoiceSetsTheColumnAndStopsTheAutomaticFormats) {
  const auto& c = GetParam();
  Options();
  Key('f');
  Key(c.column);
  // The second menu closes on this key and the first one returns, which is why one Esc is enough
  // below.
  Key(c.format);
  Key(key::kEsc);  // leaves the formats
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(wb.Formats.SetDecimalPoints);
  EXPECT_EQ(wb.Formats.XdataDecimalP, c.xdata);
  EXPECT_EQ(wb.Formats.YdataDecimalP, c.ydata);
  EXPECT_EQ(wb.Formats.XtranDecimalP, c.xtran);
  EXPECT_EQ(wb.Formats.YtranDecimalP, c.ytran);
  EXPECT_TRUE(ScreenShows("HIT ESC TO EXIT"));
}

// The columns not chosen keep their 2. The first field goes into the test name, where GoogleTest
// accepts letters and digits but no blanks.
INSTANTIATE_TEST_SUITE_P(Choices, FormatChoiceTest,
                         ::testing::Values(FormatChoice{"XData4", '1', '4', 4, 2, 2, 2},
                                           FormatChoice{"YData0", '2', '0', 2, 0, 2, 2},
                                           FormatChoice{"XTransposeFloating", '3', 'f', 2, 2, -1,
                                                        2},
                                           FormatChoice{"YTranspose6", '4', '6', 2, 2, 2, 6},
                                           FormatChoice{"AllFloating", '5', 'f', -1, -1, -1, -1},
                                           FormatChoice{"AllOne", '5', '1', 1, 1, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OptionsTest, ChosenFormatShowsInTheTableAndTheMenu) {
  Options();
  Key('f');
  Key('1');
  Key('4');
  EXPECT_FALSE(Edit());
  // Back in the formats menu, which shows the new setting.
  EXPECT_NE(Row(19).find("│ 4 decimal places"), std::string::npos);
  // The same choice again, this time followed by Esc, so that the sheet is drawn and its cells can
  // be read.
  Options();
  Key('f');
  Key('1');
  Key('4');
  Key(key::kEsc);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(5, 6, 18), "       1.0000");
  EXPECT_EQ(Cells(5, 22, 34), "        10.00");
}

TEST_F(OptionsTest, FloatingForAllColumnsEndsTheAutomaticFormats) {
  Options();
  Key('f');
  Key('5');
  Key('f');
  // The first Esc leaves the formats menu, the second ends the editor.
  Key(key::kEsc);
  Key(key::kEsc);
  ASSERT_TRUE(Edit());
  // Chosen: the next start keeps them even for ordinary values.
  wb.Formats.XdataDecimalP = 3;
  Key(key::kEsc);
  ASSERT_TRUE(Edit());
  EXPECT_EQ(wb.Formats.XdataDecimalP, 3);
  // The y data 10, 20 and 30 would suit 2 decimals, so -1 shows that the choice was kept.
  EXPECT_EQ(wb.Formats.YdataDecimalP, -1);
}

TEST_F(OptionsTest, EscInEitherFormatsMenuChangesNothing) {
  Options();
  Key('f');
  Key('2');
  Key(key::kEsc);  // the second menu: back to the first
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("SpreadSheet Display Formats"));
  EXPECT_FALSE(ScreenShows("decimal places  "));
  Options();
  Key('f');
  Key('2');
  Key(key::kEsc);
  Key(key::kEsc);
  EXPECT_FALSE(Edit());
  // Still false, so the editor goes on choosing formats by the values.
  EXPECT_FALSE(wb.Formats.SetDecimalPoints);
  EXPECT_EQ(wb.Formats.YdataDecimalP, 2);
}

// Naming.

TEST_F(OptionsTest, NameMenuShowsTheNamesAndLabels) {
  // Given for Y and not for X, so both ways a label can appear are seen in rows 21 and 22.
  wb.Plot.YaxisLabelGiven = true;
  wb.Plot.YaxisLabel = "Metres";
  Options();
  Key('n');
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("Name X or Y Data"));
  EXPECT_NE(Row(19).find(" X "), std::string::npos);
  EXPECT_NE(Row(19).find("│ x data"), std::string::npos);
  EXPECT_NE(Row(20).find("│ y data"), std::string::npos);
  EXPECT_NE(Row(21).find("Horizontal Plot Label"), std::string::npos);
  EXPECT_NE(Row(21).find("│ <use X data label>"), std::string::npos);
  EXPECT_NE(Row(22).find("│ Metres"), std::string::npos);
  EXPECT_NE(Row(23).find("<esc> Exit"), std::string::npos);
  EXPECT_TRUE(Reverse(23, 19));
}

TEST_F(OptionsTest, NamingXReplacesTheIndependentColumnsName) {
  Options();
  Key('n');
  Key('x');
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("Input X name : "));
  Options();
  Key('n');
  Key('x');
  Enter("speed");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.VariableName[1], "speed");
  EXPECT_NE(Row(19).find("│ speed"), std::string::npos);  // the menu repeats
  Options();
  Key('n');
  Key('y');
  Enter("time");
  Key(key::kEsc);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.VariableName[2], "time");
  // Four letters in the 15 columns of the name field: 5 blanks before and 6 after.
  EXPECT_EQ(Cells(4, 22, 36), "     time      ");
  EXPECT_TRUE(ScreenShows("HIT ESC TO EXIT"));
}

TEST_F(OptionsTest, NamesFollowTheRolesOfTheColumns) {
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  Options();
  Key('n');
  // x names the independent column, here column 2, and not the first column of the DataSet.
  Key('x');
  Enter("t");
  Key('<');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.VariableName[2], "t");
  EXPECT_EQ(wb.VariableName[1], "x data");
}

TEST_F(OptionsTest, EscInTheNameFieldLeavesTheNameEmpty) {
  Options();
  Key('n');
  Key('x');
  // The first Esc ends the field and the second leaves the menu. Esc is no way back to the old
  // name: x data is lost.
  Key(key::kEsc);
  Key(key::kEsc);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.VariableName[1], "");
}

TEST_F(OptionsTest, PlotLabelIsAskedForThenTurnedOff) {
  Options();
  Key('n');
  Key('h');
  Enter("Seconds");
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(wb.Plot.XaxisLabelGiven);
  EXPECT_EQ(wb.Plot.XaxisLabel, "Seconds");
  EXPECT_NE(Row(21).find("│ Seconds"), std::string::npos);
}

TEST_F(OptionsTest, PlotLabelWithNothingTypedIsOnAndTheSecondChoiceTurnsItOff) {
  Options();
  Key('n');
  Key('h');
  Key(key::kEnter);  // nothing typed: the label is on, and empty
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(wb.Plot.XaxisLabelGiven);
  EXPECT_EQ(wb.Plot.XaxisLabel, "");
  Options();
  Key('n');
  Key('h');  // the second time turns it off without asking
  // If h had asked for a text, this v would have been taken as part of it.
  Key('v');
  Enter("Metres");
  EXPECT_FALSE(Edit());
  EXPECT_FALSE(wb.Plot.XaxisLabelGiven);
  EXPECT_TRUE(wb.Plot.YaxisLabelGiven);
  EXPECT_EQ(wb.Plot.YaxisLabel, "Metres");
  EXPECT_NE(Row(21).find("│ <use X data label>"), std::string::npos);
  EXPECT_NE(Row(22).find("│ Metres"), std::string::npos);
}

TEST_F(OptionsTest, UpOnTheFirstPointOpensTheNameMenuOnItsColumn) {
  struct Case {
    int rights;
    int highlighted_row;
  };
  // Two steps right is the weight column, which opens the menu on the Y row as well.
  for (const Case c : {Case{0, 19}, Case{1, 20}, Case{2, 20}}) {
    for (int k = 0; k < c.rights; ++k) Ext(key::kRight);
    Ext(key::kUp);
    EXPECT_FALSE(Edit());
    EXPECT_TRUE(ScreenShows("Name X or Y Data"));
    EXPECT_TRUE(Reverse(1, 12));
    EXPECT_FALSE(ScreenShows("HIT ESC TO EXIT"));
    EXPECT_TRUE(Reverse(23, c.highlighted_row)) << c.rights;
    // 39 minus the row gives the other of the two rows 19 and 20, which must not be highlighted.
    EXPECT_FALSE(Reverse(23, 39 - c.highlighted_row)) << c.rights;
  }
}

TEST_F(OptionsTest, NameMenuFromTheSheetRedrawsItAfterwards) {
  Ext(key::kRight);
  Ext(key::kUp);
  Key('<');
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("HIT ESC TO EXIT"));
  EXPECT_TRUE(Reverse(22, 5));  // still on the Y cell of point 1
}

// Transposes and the independent variable.

TEST_F(OptionsTest, NewXTransposeShowsInTheTransposedColumnAndTheBox) {
  Options();
  Key('x');
  Key('n');
  Enter("x*2");
  EXPECT_FALSE(Edit());
  EXPECT_FALSE(wb.CompileError);
  EXPECT_EQ(wb.XdataTranspose, "X*2");
  EXPECT_EQ(Cells(5, 51, 63), "         2.00");
  // Point 3 has x = 3, so 3*2 = 6; the expression typed in small letters is kept in capitals.
  EXPECT_EQ(Cells(7, 51, 63), "         6.00");
  EXPECT_EQ(Cells(23, 58, 78), " x = X*2             ");
}

TEST_F(OptionsTest, NewYTransposeMayUseBothColumns) {
  Options();
  Key('y');
  Key('n');
  Enter("y/x");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.YdataTranspose, "Y/X");
  // Point 2 is (2, 20), so 20/2 = 10.
  EXPECT_EQ(Cells(6, 66, 78), "        10.00");
}

TEST_F(OptionsTest, FailedTransposeKeepsTheOldOne) {
  Options();
  Key('x');
  Key('n');
  Enter("z");
  Key(' ');  // the error notice
  EXPECT_FALSE(Edit());
  // CompileError reports the failed attempt while the previous formula and its results stay in
  // use.
  EXPECT_TRUE(wb.CompileError);
  EXPECT_EQ(wb.XdataTranspose, "X");
  EXPECT_EQ(Cells(7, 51, 63), "         3.00");
}

TEST_F(OptionsTest, SelectIndependentSwapsTheColumnsOfTheTable) {
  wb.VariableName[1] = "time";
  wb.VariableName[2] = "speed";
  Options();
  Key('s');
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("SELECT INDEPENDENT VARIABLE"));
  Options();
  Key('s');
  Key('2');
  Key(' ');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.IndependentVar, 2);
  EXPECT_EQ(wb.DependentVar, 1);
  // The columns trade places on the screen with their names: point 1 was entered as (1, 10) and
  // now reads 10.00, then 1.00. The X transpose follows the new independent column and gives
  // 10.00.
  EXPECT_EQ(Cells(4, 6, 20), "     speed     ");
  EXPECT_EQ(Cells(5, 6, 18), "        10.00");
  EXPECT_EQ(Cells(5, 22, 34), "         1.00");
  EXPECT_EQ(Cells(5, 51, 63), "        10.00");
}

TEST_F(OptionsTest, AxisLabelsGoOnShowingWithTheirColumnsAfterTheSwap) {
  wb.VariableName[1] = "time";
  wb.VariableName[2] = "speed";
  // A label given for the time axis, none for the speed axis.
  Options();
  Key('n');
  Key('h');
  Enter("Seconds");
  // Leaves the name menu; the F1 after it is meant for the sheet.
  Key(key::kEsc);
  Options();
  Key('s');
  Key('2');
  Key(' ');
  Options();
  Key('n');
  EXPECT_FALSE(Edit());
  // Speed is now across and has no label of its own; time, up the side,
  // keeps "Seconds".
  EXPECT_NE(Row(19).find("│ speed"), std::string::npos);
  EXPECT_NE(Row(21).find("│ <use X data label>"), std::string::npos);
  EXPECT_NE(Row(22).find("│ Seconds"), std::string::npos);
  // Swapped back, time is across again and Seconds returns to the horizontal label with it.
  Options();
  Key('s');
  Key('1');
  Key(' ');
  Options();
  Key('n');
  EXPECT_FALSE(Edit());
  EXPECT_NE(Row(21).find("│ Seconds"), std::string::npos);
  EXPECT_NE(Row(22).find("│ <use Y data label>"), std::string::npos);
}

}  // namespace
}  // namespace velmor::testing
