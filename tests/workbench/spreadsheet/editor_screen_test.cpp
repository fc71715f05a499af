// The DATA ENTRY AND EDITING screen: its layout and colours, typing points,
// the display formats of the cells, the start of the editor and leaving it.

#include <string>

#include "sheet_fixture.h"
#include "support/case_name.h"

namespace velmor::testing {
namespace {

// Drives the spreadsheet editor on a headless screen and compares the cells, colours and workbench
// state it leaves. A test puts points, formats or formulas in the workbench and queues its keys
// before Edit(), since the editor takes them from that script. Edit() gives false when the keys
// run out with the editor still waiting, so the screen is read as the user would see it at that
// moment; true means that a key ended the editor. The parameterised suites repeat one such run
// with different values.
std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST_F(SheetTest, EmptySheetShowsTheWholeLayout) {
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(1, 30, 51), "DATA ENTRY AND EDITING");
  EXPECT_TRUE(Normal(30, 1));
  EXPECT_EQ(Cells(2, 1, 9), " input : ");
  // The header in reverse colours, the column names in normal colours.
  EXPECT_EQ(Row(3), "Point" + Blanks(7) + "X" + Blanks(15) + "Y" + Blanks(9) + "Weighting" +
                        Blanks(4) + "Transposed" + Blanks(6) + "Transposed" + Blanks(3));
  EXPECT_EQ(Row(4), "  #" + Blanks(6) + "x data" + Blanks(10) + "y data" + Blanks(8) + "Factor" +
                        Blanks(11) + "X" + Blanks(15) + "Y" + Blanks(7));
  EXPECT_TRUE(Reverse(1, 3));
  EXPECT_TRUE(Reverse(80, 3));
  EXPECT_TRUE(Reverse(3, 4));
  EXPECT_TRUE(Reverse(5, 4));
  // The normal colours reach beyond the names: "x data" fills columns 10 to 15, yet 6 and 20 are
  // normal too. Column 21 is the reverse gap, and "Factor" from column 40 stays reverse.
  for (int c : {6, 10, 20, 22, 36}) EXPECT_TRUE(Normal(c, 4)) << c;
  EXPECT_TRUE(Reverse(21, 4));
  EXPECT_TRUE(Reverse(40, 4));
  // Table rows: the six areas in normal colours, reverse between them.
  for (int r : {5, 12, 19}) {
    // These are the first and last columns of each area: 2 to 4, 6 to 18, 22 to 34, 38 to 45, 51
    // to 63 and 66 to 78. An area moved or resized by one column fails here or in the next loop.
    for (int c : {2, 4, 6, 18, 22, 34, 38, 45, 51, 63, 66, 78}) EXPECT_TRUE(Normal(c, r)) << c;
    for (int c : {1, 5, 19, 21, 35, 37, 46, 50, 64, 65, 79, 80}) EXPECT_TRUE(Reverse(c, r)) << c;
  }
  // The current cell beyond the last point: a reverse bar of 7 blanks.
  EXPECT_EQ(Cells(5, 7, 13), Blanks(7));
  for (int c = 7; c <= 13; ++c) EXPECT_TRUE(Reverse(c, 5)) << c;
  EXPECT_TRUE(Normal(6, 5));
  EXPECT_TRUE(Normal(14, 5));
  // Help rows.
  EXPECT_EQ(Cells(20, 25, 56), "HIT ESC TO EXIT,  F1 for options");
  EXPECT_TRUE(Reverse(1, 20));
  EXPECT_TRUE(Reverse(80, 20));
  EXPECT_EQ(Cells(21, 3, 39), "MOVE with ↑↓→← pageup pagedn home end");
  EXPECT_EQ(Cells(21, 47, 76), "ENTER data at desired location");
  // The DATA TRANSPOSITION box: w = 24, columns 56 to 80 of rows 22 to 25.
  EXPECT_EQ(Cells(22, 56, 80), "   DATA TRANSPOSITION    ");
  EXPECT_EQ(Cells(23, 56, 80), "   x = X                 ");
  EXPECT_EQ(Cells(24, 58, 78), " y = Y               ");
  for (int c : {56, 57, 79, 80}) EXPECT_TRUE(Reverse(c, 23)) << c;
  for (int c : {58, 78}) EXPECT_TRUE(Normal(c, 24)) << c;
  EXPECT_TRUE(Reverse(56, 25));
  // No point: the status line is blank; the key is read in the entry field.
  EXPECT_EQ(Cells(25, 1, 31), Blanks(31));
  // The prompt " input : " takes columns 1 to 9 of row 2, so the entry field starts at column 10.
  EXPECT_EQ(console.Screen().CursorColumn(), 10);
  EXPECT_EQ(console.Screen().CursorRow(), 2);
}

TEST_F(SheetTest, TypingAPointFillsItsRowAndMovesToTheNextPoint) {
  // No move key is needed: Enter after x goes on to y, and Enter after y goes to x of the next
  // point.
  Enter("1");
  Enter("2");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_FALSE(wb.NoData);
  EXPECT_EQ(X(1), 1.0);
  EXPECT_EQ(Y(1), 2.0);
  // The weight was never typed; a new point gets 1.0.
  EXPECT_EQ(W(1), 1.0);
  EXPECT_EQ(Cells(5, 2, 4), "  1");
  EXPECT_EQ(Cells(5, 6, 18), "         1.00");
  EXPECT_EQ(Cells(5, 22, 34), "         2.00");
  EXPECT_EQ(Cells(5, 38, 45), "     1.0");
  // With the default transposes x = X and y = Y, the transposed cells repeat the data.
  EXPECT_EQ(Cells(5, 51, 63), "         1.00");
  EXPECT_EQ(Cells(5, 66, 78), "         2.00");
  for (int c : {6, 18, 22, 34, 38}) EXPECT_TRUE(Normal(c, 5)) << c;
  // On point 2, column 1, beyond the last point.
  EXPECT_EQ(StatusIndex(), 0);
  for (int c = 7; c <= 13; ++c) EXPECT_TRUE(Reverse(c, 6)) << c;
  EXPECT_EQ(Cells(6, 2, 4), "   ");
}

TEST_F(SheetTest, CurrentCellIsReverseAndTheStatusLineShowsItsFullValue) {
  Points({{1.5, -2.25}, {3, 4}});
  // The editor starts on x of point 1, so one step right makes y, -2.25, the current cell.
  Ext(key::kRight);
  EXPECT_FALSE(Edit());
  for (int c = 22; c <= 34; ++c) EXPECT_TRUE(Reverse(c, 5)) << c;
  EXPECT_TRUE(Normal(6, 5));
  EXPECT_EQ(Cells(25, 1, 30), "   1) -2.25000000000000E+0000 ");
}

// A count of 0 or more gives a fixed format with that many decimals, and -1 gives the E format.
// The expected text is right-aligned over all 13 columns, its leading blanks included.
struct FormatCase {
  int decimals;
  double value;
  const char* cell;  // columns 6 to 18
};

class CellFormatTest : public SheetTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CellFormatTest, XDataCellShowsItsFormat) {
  const FormatCase c = GetParam();
  // Marks the formats as chosen by the user. Otherwise the start of the editor could replace the
  // decimals under test, as 1e12 alone would switch its column to -1.
  wb.Formats.SetDecimalPoints = true;
  wb.Formats.XdataDecimalP = c.decimals;
  Points({{c.value, 1}});
  Ext(key::kRight);  // the X cell in normal colours
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(5, 6, 18), c.cell);
}

// -1.005 shows as -1.00 because the nearest double lies slightly closer to zero than -1.005. The
// last two cases need 16 and 14 characters in fixed format, against the 13 of the cell.
INSTANTIATE_TEST_SUITE_P(Formats, CellFormatTest,
                         ::testing::Values(FormatCase{0, 2.6, "            3"},
                                           FormatCase{2, -1.005, "        -1.00"},
                                           FormatCase{6, 3.14159265, "     3.141593"},
                                           FormatCase{-1, 0.001, " 1.0000E-0003"},
                                           FormatCase{-1, -123456.0, "-1.2346E+0005"},
                                           FormatCase{-1, 0.0, " 0.0000E+0000"},
                                           // A fixed text too long for the cell shows in E format.
                                           FormatCase{2, 1e12, " 1.0000E+0012"},
                                           FormatCase{6, -123456.5, "-1.2346E+0005"}),
                         [](const auto& item) {
                           return test_support::CaseName(
                               item.index,
                               std::to_string(item.param.decimals) + " " + item.param.cell);
                         });

TEST_F(SheetTest, AWeightTooWideForItsCellShowsInEFormat) {
  Points({{1, 2}});
  // Set after Points, which gives each point weight 1.0. With one decimal the value needs 11
  // characters but the cell has 8, so a shorter E format with a two-digit exponent appears.
  wb.DataSet[kColumnWeight][1] = 123456789.0;
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(5, 38, 45), " 1.2E+08");
}

struct AutoFormatCase {
  double value;
  bool floating;
};

// The cases sit on both sides of the limits: 0.02 stays fixed and -0.0199 switches, 999999999
// stays fixed and 1e9 switches. The sign plays no part, and zero does not count as a small value.
class AutoFormatTest : public SheetTest, public ::testing::WithParamInterface<AutoFormatCase> {};

TEST_P(AutoFormatTest, SmallAndLargeValuesSwitchTheirColumnsToEFormat) {
  const auto c = GetParam();
  // The value stands in y of point 1 and x of point 2, so a search that stopped at the first point
  // would miss it in the x column.
  Points({{1, c.value}, {c.value, 1}});
  EXPECT_FALSE(Edit());
  const int expected = c.floating ? -1 : 2;
  EXPECT_EQ(wb.Formats.YdataDecimalP, expected);
  EXPECT_EQ(wb.Formats.YtranDecimalP, expected);
  EXPECT_EQ(wb.Formats.XdataDecimalP, expected);
  EXPECT_EQ(wb.Formats.XtranDecimalP, expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AutoFormatTest,
                         ::testing::Values(AutoFormatCase{0.001, true},
                                           AutoFormatCase{-0.0199, true},
                                           AutoFormatCase{0.02, false}, AutoFormatCase{0.0, false},
                                           AutoFormatCase{999999999.0, false},
                                           AutoFormatCase{1e9, true}, AutoFormatCase{-2e9, true}),
                         [](const auto& item) {
                           return test_support::CaseName(item.index, item.param.value);
                         });

TEST_F(SheetTest, AutomaticFormatsLookAtEachColumnByItsRole) {
  // Only column 1 holds a value small enough to switch a format, so the formats that change show
  // which role that column was given.
  Points({{0.001, 5}});
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  EXPECT_FALSE(Edit());
  // Column 1 is the dependent column now: the Y formats switch.
  EXPECT_EQ(wb.Formats.YdataDecimalP, -1);
  EXPECT_EQ(wb.Formats.XdataDecimalP, 2);
}

TEST_F(SheetTest, ChosenFormatsAreNeverChangedAutomatically) {
  wb.Formats.SetDecimalPoints = true;
  // Either value would switch its column if the formats were automatic.
  Points({{0.001, 1e12}});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.Formats.XdataDecimalP, 2);
  EXPECT_EQ(wb.Formats.YdataDecimalP, 2);
}

TEST_F(SheetTest, TypedSmallValueSwitchesToEFormatTheNextTimeTheEditorStarts) {
  Enter("1");
  Enter("0.001");
  Key(key::kEsc);
  ASSERT_TRUE(Edit());
  // The small y is already in the table, but the formats are picked at the start of the editor,
  // when the table was still empty. The second run finds 0.001 and switches.
  EXPECT_EQ(wb.Formats.YdataDecimalP, 2);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.Formats.YdataDecimalP, -1);
  EXPECT_EQ(Cells(5, 22, 34), " 1.0000E-0003");
  EXPECT_EQ(Cells(5, 66, 78), " 1.0000E-0003");
}

TEST_F(SheetTest, StartEmptiesTheRowsAfterTheLastPoint) {
  Points({{1, 2}});
  // Leftovers beyond PointCount, which is 1 here. Row 200, the last of the table, shows that the
  // clearing goes right to the end.
  wb.DataSet[kColumnX][2] = 7;
  wb.DataSet[kColumnY][2] = 8;
  wb.DataSet[kColumnWeight][2] = 0.5;
  wb.DataSet[kColumnWeight][200] = 3;
  Ext(key::kDown);
  Enter("5");  // X of point 2: Y and weight are those of an empty point
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(X(2), 5.0);
  EXPECT_EQ(Y(2), 0.0);
  EXPECT_EQ(W(2), 1.0);
  EXPECT_EQ(W(200), 1.0);
  EXPECT_EQ(Cells(6, 38, 45), "     1.0");
}

TEST_F(SheetTest, NoDataStartsFromAnEmptyTable) {
  CountedPoints(5);
  // NoData outweighs the PointCount of 5, which is still set when the editor starts.
  wb.NoData = true;  // "Data Clear" leaves the rows in memory
  Key(key::kEsc);
  ASSERT_TRUE(Edit());
  EXPECT_EQ(wb.PointCount, 0);
  EXPECT_TRUE(wb.NoData);
  EXPECT_EQ(X(1), 0.0);
}

TEST_F(SheetTest, EscLeavesWithThePointsTypedAndNoDataCleared) {
  Enter("1");
  Enter("2");
  Enter("3");
  Enter("4");
  Key(key::kEsc);
  ASSERT_TRUE(Edit());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_FALSE(wb.NoData);
  EXPECT_EQ(X(2), 3.0);
  EXPECT_EQ(Y(2), 4.0);
}

TEST_F(SheetTest, F10PrintsAndEndsTheEditorAsEsc) {
  int prints = 0;
  // Counts the calls in place of printing. No Esc is queued, so Edit() can return true only
  // because F10 itself ends the editor.
  wb.ui.PrintScreen = [&] { ++prints; };
  CountedPoints(2);
  Ext(key::kF10);
  ASSERT_TRUE(Edit());
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(wb.PointCount, 2);
}

TEST_F(SheetTest, TransposedColumnsShowTheTransposesOfEachRow) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "ln(x)"));
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "y/x"));
  Points({{1, 10}, {4, 2}});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(5, 51, 63), "         0.00");
  EXPECT_EQ(Cells(5, 66, 78), "        10.00");
  // For point 2, ln(4) = 1.386 shows as 1.39. The y transpose works on the x data, not on the
  // transposed x: 2 / 4 = 0.50, where 2 / 1.386 would give 1.44.
  EXPECT_EQ(Cells(6, 51, 63), "         1.39");
  EXPECT_EQ(Cells(6, 66, 78), "         0.50");
  EXPECT_EQ(Cells(23, 58, 78), " x = LN(X)           ");
  EXPECT_EQ(Cells(24, 58, 78), " y = Y/X             ");
}

TEST_F(SheetTest, TranspositionBoxGrowsWithItsTexts) {
  // With " x = " in front the line is 5 + 40 = 45 columns long, 33 to 77. The title is centred in
  // the 50 columns of the box: (50 - 18) / 2 = 16 blanks, so it starts at column 47.
  const std::string long_x = "X+" + std::string(38, '1');  // 40 characters
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, long_x));
  EXPECT_FALSE(Edit());
  // w = 49: columns 31 to 80, the texts from column 33.
  EXPECT_TRUE(Normal(30, 22));
  EXPECT_TRUE(Reverse(31, 22));
  EXPECT_EQ(Cells(22, 47, 64), "DATA TRANSPOSITION");
  EXPECT_EQ(Cells(23, 33, 77), " x = " + long_x);
  EXPECT_TRUE(Reverse(32, 23));
  EXPECT_TRUE(Normal(33, 23));
}

TEST_F(SheetTest, TranspositionTooLongForTheScreenIsCutVisibly) {
  const std::string long_y = "Y+" + std::string(98, '2');  // 100 characters
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, long_y));
  EXPECT_FALSE(Edit());
  // The widest box, columns 1 to 80; the text cut to the 76 inner columns.
  EXPECT_TRUE(Reverse(1, 22));
  EXPECT_TRUE(Reverse(2, 24));
  // The whole line would be 5 + 100 = 105 characters. Its first 75 are kept and "~" takes the last
  // of the 76 columns, as the sign that text is missing.
  EXPECT_EQ(Cells(24, 3, 78), (" y = " + long_y).substr(0, 75) + "~");
  EXPECT_TRUE(Reverse(79, 24));
}

}  // namespace
}  // namespace velmor::testing
