// Entries into the cells: the entry field's editing keys, numbers that do
// not read, weights, editing existing points and the independent column.

#include <string>

#include "sheet_fixture.h"
#include "workbench/spreadsheet/cell_editor.h"

namespace velmor::testing {
namespace {

// No Enter is queued, so the keys run out while the entry is still open and the screen shows the
// field as it stands in mid-edit.
TEST_F(SheetTest, EntryFieldEditsInPlace) {
  Type("5");
  // Home puts the cursor before the 5, and typing inserts rather than overwrites, so 12 in front
  // of 5 gives 125.
  Ext(key::kHome);
  Type("12");
  EXPECT_FALSE(Edit());
  // The entry field on row 2 from column 10, the cursor after "12".
  EXPECT_EQ(Cells(2, 10, 13), "125 ");
  // The field starts at column 10 and two characters lie before the cursor: 10 + 2 = 12.
  EXPECT_EQ(console.Screen().CursorColumn(), 12);
  EXPECT_EQ(console.Screen().CursorRow(), 2);
}

TEST_F(SheetTest, HomeThenTypingPutsTheDigitsInFront) {
  Type("5");
  Ext(key::kHome);
  Type("12");
  Key(key::kEnter);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(X(1), 125.0);
  // The field is blank again for the next entry.
  EXPECT_EQ(Cells(2, 10, 25), std::string(16, ' '));
}

struct EntryCase {
  const char* name;
  std::string keys;  // ordinary keys, ended with Enter
  double value;
};

class EntryKeysTest : public SheetTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryKeysTest, TypedTextReadsAsTheNumber) {
  const auto& c = GetParam();
  Enter(c.keys);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_DOUBLE_EQ(X(1), c.value);
}

// A blank inside a number is ignored, so "1 2" reads as 12. In the last case the backspace takes
// the 9 off "19" before the 5 is added, which gives 15. The lambda turns each name into part of
// the test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeysTest,
    ::testing::Values(EntryCase{"Plain", "42", 42.0}, EntryCase{"LeadingPoint", ".5", 0.5},
                      EntryCase{"NegativePoint", "-.5", -0.5}, EntryCase{"Exponent", "1e3", 1000.0},
                      EntryCase{"Blanks", "1 2", 12.0},
                      EntryCase{"Backspace", std::string("19") + '\b' + "5", 15.0}),
    [](const auto& p) { return std::string(p.param.name); });

// Del at the start turns 123 into 23. End then moves behind the 3, so the 9 is appended and 239 is
// stored.
TEST_F(SheetTest, DelRemovesTheCharacterUnderTheCursor) {
  Type("123");
  Ext(key::kHome);
  Ext(key::kDel);
  Ext(key::kEnd);
  Type("9");
  Key(key::kEnter);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(X(1), 239.0);
}

TEST_F(SheetTest, FullEntryFieldBeepsAndDropsTheKey) {
  Type("123456789012345");  // 15 characters: full
  Type("6");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(backend.Bells(), 1);
  // Sixteen columns are compared although the field holds 15 characters: the blank at column 25
  // shows that the 6 was not drawn past the end.
  EXPECT_EQ(Cells(2, 10, 25), "123456789012345 ");
}

TEST_F(SheetTest, FullEntryFieldKeepsWhatFitted) {
  Type("1234567890123456");
  Key(key::kEnter);
  EXPECT_FALSE(Edit());
  // The sixteenth digit is dropped before Enter. The fifteen left make a whole number below 2 to
  // the 53rd, which a double holds exactly, so an exact comparison is sound.
  EXPECT_EQ(X(1), 123456789012345.0);
}

struct BadEntryCase {
  const char* name;
  std::string text;
};

class BadEntryTest : public SheetTest, public ::testing::WithParamInterface<BadEntryCase> {};

// The point exists beforehand with X = 1, so a rejected entry has an old value to keep, both in
// the table and on the screen.
TEST_P(BadEntryTest, TextThatIsNoNumberBeepsAndKeepsTheValue) {
  Points({{1, 2}});
  Enter(GetParam().text);
  EXPECT_FALSE(Edit());
  EXPECT_GE(backend.Bells(), 1);
  EXPECT_EQ(X(1), 1.0);
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_EQ(Cells(5, 6, 18), "         1.00");
  // Enter still moves on to the Y cell.
  EXPECT_TRUE(Reverse(22, 5));
}

// The lone blank is the counterpart of "1 2" above: blanks are passed over within a number, but
// with no digit at all there is nothing to read.
INSTANTIATE_TEST_SUITE_P(Texts, BadEntryTest,
                         ::testing::Values(BadEntryCase{"TwoPoints", "1.2.3"},
                                           BadEntryCase{"Letters", "2x"},
                                           BadEntryCase{"TwoSigns", "--2"},
                                           BadEntryCase{"OnlyABlank", " "}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SheetTest, EscInTheEntryFieldBeepsAndStays) {
  Points({{1, 2}});
  Type("7");
  Key(key::kEsc);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(X(1), 1.0);
  EXPECT_GE(backend.Bells(), 1);
  EXPECT_TRUE(Reverse(6, 5));  // no move
}

TEST_F(SheetTest, ArrowThatEndsAnEntryMovesThatWay) {
  CountedPoints(5);
  Ext(key::kDown);
  Type("7");
  Ext(key::kDown);  // stores 7 as X of point 2 and moves to point 3
  Type("8");
  Ext(key::kUp);  // stores 8 as X of point 3 and moves back to point 2
  Type("9");
  Ext(key::kRight);  // stores 9 as X of point 2 and moves to its Y
  EXPECT_FALSE(Edit());
  EXPECT_EQ(X(2), 9.0);
  EXPECT_EQ(X(3), 8.0);
  // Point n of an unscrolled table stands on screen row 4 + n, so point 2 is on row 6, and its Y
  // cell starts at column 22.
  EXPECT_EQ(StatusIndex(), 2);
  EXPECT_TRUE(Reverse(22, 6));
}

TEST_F(SheetTest, EditingAnExistingCellRedrawsItAndItsTranspose) {
  // The transpose must be compiled before the edit, because the redrawn row shows its result: 7.25
  // * 2 = 14.50.
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "x*2"));
  CountedPoints(3);
  Ext(key::kDown);
  Enter("7.25");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 3);
  EXPECT_EQ(X(2), 7.25);
  EXPECT_EQ(Y(2), 20.0);
  EXPECT_EQ(Cells(6, 6, 18), "         7.25");
  EXPECT_EQ(Cells(6, 51, 63), "        14.50");
  // Enter has moved the cursor on to Y of point 2, so the status line shows that cell's 20 and not
  // the 7.25 just typed.
  EXPECT_EQ(Cells(25, 2, 29), "  2)  2.00000000000000E+0001");
}

TEST_F(SheetTest, WeightingFactorIsStoredButNeverBelowZero) {
  Points({{1, 2}});
  Ext(key::kRight);
  Ext(key::kRight);
  Enter("2.5");
  // Enter on the weight went on to the X cell of the next row. Up returns to point 1, and two
  // steps right reach its weight again, so -3 is tried on the cell that holds 2.5.
  Ext(key::kUp);
  Ext(key::kRight);
  Ext(key::kRight);
  Enter("-3");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(W(1), 2.5);
  EXPECT_EQ(Cells(5, 38, 45), "     2.5");
  EXPECT_EQ(backend.Bells(), 0);  // refused without a message
}

TEST_F(SheetTest, WeightTypedOnTheEmptyRowAddsAPoint) {
  Points({{1, 2}});
  Ext(key::kDown);
  Ext(key::kRight);
  Ext(key::kRight);
  Enter("4");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(W(2), 4.0);
  // Only the weight was typed; the new point's X reads as zero.
  EXPECT_EQ(X(2), 0.0);
  EXPECT_EQ(Cells(6, 2, 4), "  2");
}

// The first cell of a row belongs to the independent variable, whichever table column that is. X()
// and Y() read the table's columns 1 and 2, so the values typed as 3 and 4 come back crossed over.
TEST_F(SheetTest, WithColumnTwoIndependentXDataGoesToColumnTwo) {
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  wb.VariableName[1] = "speed";
  wb.VariableName[2] = "time";
  Enter("3");
  Enter("4");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Y(1), 3.0);  // column 2
  EXPECT_EQ(X(1), 4.0);  // column 1
  EXPECT_EQ(Cells(4, 6, 20), "     time      ");
  EXPECT_EQ(Cells(4, 22, 36), "     speed     ");
  EXPECT_EQ(Cells(5, 6, 18), "         3.00");
  EXPECT_EQ(Cells(5, 51, 63), "         3.00");  // the transpose X takes column 2
}

TEST_F(SheetTest, LongColumnNamesShowTheirFirst14Characters) {
  wb.VariableName[1] = "temperature in kelvin";
  EXPECT_FALSE(Edit());
  // "temperature in" is exactly 14 characters long; the fifteenth column of the heading, column
  // 20, stays blank.
  EXPECT_EQ(Cells(4, 6, 20), "temperature in ");
  EXPECT_TRUE(Normal(20, 4));
}

// With no entry open, Tab and Backspace neither start one nor move the cursor.
TEST_F(SheetTest, ControlKeysWithoutAMoveDoNothing) {
  Points({{1, 2}});
  Key('\t');
  Key('\b');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(StatusIndex(), 1);
  EXPECT_TRUE(Reverse(6, 5));
  EXPECT_FALSE(ScreenShows("SPREADSHEET OPTIONS"));
}

// The editor is called directly, without the sheet around it, to pin down the exit code by which
// each ending key tells its caller where to move. Enter counts as a move to the right.
TEST_F(SheetTest, CellEditorReportsHowItEnded) {
  struct Case {
    int code;
    bool extended;
    int exit;
  };
  for (const Case c : {Case{key::kEnter, false, kCellRight}, Case{key::kRight, true, kCellRight},
                       Case{key::kLeft, true, kCellLeft}, Case{key::kUp, true, kCellUp},
                       Case{key::kDown, true, kCellDown}, Case{key::kEsc, false, kCellEscape}}) {
    c.extended ? Ext(c.code) : Key(c.code);
    std::string text = "4";
    EXPECT_EQ(CellEditor(wb.ui, text, 15), c.exit) << c.code;
    // Esc empties the caller's string, while the other endings leave the text it came with.
    EXPECT_EQ(text, c.exit == kCellEscape ? "" : "4");
  }
}

// Unlike a field, a cell takes no control characters: they are dropped
// without the beep a full cell gives.
TEST_F(SheetTest, CellEditorDropsControlCharactersSilently) {
  for (int code : {int{'\t'}, 1, 26, 127, int{'5'}, int{key::kEnter}}) Key(code);
  std::string text = "4";
  // The limit of 2 counts the text passed in, so the 4 already there leaves room for the 5 alone.
  EXPECT_EQ(CellEditor(wb.ui, text, 2), kCellRight);
  EXPECT_EQ(text, "45");
  EXPECT_EQ(backend.Bells(), 0);
  // The text is now full at "45". Tab is still dropped in silence, and only the printable 6 sounds
  // the bell.
  Key('\t');
  Key('6');
  Key(key::kEnter);
  EXPECT_EQ(CellEditor(wb.ui, text, 2), kCellRight);
  EXPECT_EQ(text, "45");
  EXPECT_EQ(backend.Bells(), 1);  // the 6 only
}

}  // namespace
}  // namespace velmor::testing
