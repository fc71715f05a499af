// The field editor and the boxed and plain prompts, driven by keys.

#include "workbench/screen/field_input.h"

#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

namespace key = platform::key;

// A key of a script: an ordinary code, or an extended scan code as -code.
using Keys = std::vector<int>;
// Script tells the two kinds apart by the sign alone, so ordinary codes must not be negative.
// Typed keeps to that with plain ASCII text; a char above 127 may be negative.
constexpr int Ext(int scan) {
  return -scan;
}

struct EditCase {
  // Also becomes the test's name in GoogleTest, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string start;
  // True puts the start text in the field with the cursor before it, so typing x gives "xold", and
  // Esc brings the start text back. False begins with an empty field, and Esc leaves an empty
  // text.
  bool keep;
  int maximum;
  Keys keys;
  std::string text;
  int beeps;
};

class EditLineTable : public ScreenTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  void Script(const Keys& keys) {
    for (int k : keys) {
      if (k < 0) {
        backend.PressExtended(-k);
      } else {
        backend.Press(k);
      }
    }
  }
};

Keys Typed(const std::string& s) {
  return Keys(s.begin(), s.end());
}
// The left side is taken by value, so a chain of pieces appends to its own copy and leaves the
// operands alone.
Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_P(EditLineTable, EditsTheText) {
  const EditCase& c = GetParam();
  // One row of 61 columns, wide enough for the longest field of 30.
  console.Screen().SetWindow(10, 5, 70, 5);
  std::string text = c.start;
  Script(c.keys);
  EditLine(ui, text, c.maximum, c.keep);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(backend.Bells(), c.beeps);
  // An empty queue shows that EditLine ran up to the ending key; had it wanted more keys, the
  // script would have thrown.
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// In BackspaceMakesRoom the 31st q is refused with a beep, Backspace removes the 30th and Z takes
// its place, giving 29 q and Z. In LeftThenInsert two steps left from the end of "abc" put the
// cursor after a, giving "aXbc". Moving past either end, or deleting where there is nothing to
// delete, is silent; only a full field beeps.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditLineTable,
    ::testing::Values(
        EditCase{"HomeInserts", "", false, 30, Typed("abc") + Keys{Ext(key::kHome)} + Typed("xy\r"),
                 "xyabc", 0},
        EditCase{"FullFieldBeeps", "", false, 30, Typed(std::string(31, 'q') + "\r"),
                 std::string(30, 'q'), 1},
        EditCase{"BackspaceMakesRoom", "", false, 30,
                 Typed(std::string(31, 'q')) + Keys{key::kBackspace} + Typed("Z\r"),
                 std::string(29, 'q') + "Z", 1},
        EditCase{"BackspaceAtStart", "", false, 30,
                 Typed("ab") + Keys{Ext(key::kHome), key::kBackspace, key::kEnter}, "ab", 0},
        EditCase{"BackspaceInside", "", false, 30,
                 Typed("abc") + Keys{Ext(key::kLeft), key::kBackspace, key::kEnter}, "ac", 0},
        EditCase{"DelPastEnd", "", false, 30, Typed("ab") + Keys{Ext(key::kDel), key::kEnter}, "ab",
                 0},
        EditCase{"DelAtCursor", "", false, 30,
                 Typed("abc") + Keys{Ext(key::kHome), Ext(key::kDel), key::kEnter}, "bc", 0},
        EditCase{"LeftThenInsert", "", false, 30,
                 Typed("abc") + Keys{Ext(key::kLeft), Ext(key::kLeft)} + Typed("X\r"), "aXbc", 0},
        EditCase{
            "LeftStopsAtStart", "", false, 30,
            Typed("ab") + Keys{Ext(key::kLeft), Ext(key::kLeft), Ext(key::kLeft)} + Typed("X\r"),
            "Xab", 0},
        EditCase{"RightStopsAtEnd", "", false, 30,
                 Typed("ab") + Keys{Ext(key::kRight), Ext(key::kRight)} + Typed("c\r"), "abc", 0},
        EditCase{"EndAppends", "", false, 30,
                 Typed("abc") + Keys{Ext(key::kHome), Ext(key::kEnd)} + Typed("d\r"), "abcd", 0},
        EditCase{"OtherExtendedKeysDoNothing", "", false, 30,
                 Typed("ab") + Keys{Ext(key::kF1), Ext(key::kUp), Ext(key::kPgDn)} + Typed("c\r"),
                 "abc", 0},
        EditCase{"ControlCharactersAreText", "", false, 30, Keys{'a', 9, 10, 'b', key::kEnter},
                 "a\t\nb", 0},
        EditCase{"FieldStartsEmpty", "old", false, 30, Typed("new\r"), "new", 0},
        EditCase{"EscEmpties", "old", false, 30, Typed("new") + Keys{key::kEsc}, "", 0},
        EditCase{"F10EndsAsEsc", "old", false, 30, Typed("new") + Keys{Ext(key::kF10)}, "", 0},
        EditCase{"KeepStartsWithTheText", "old", true, 30, Typed("x\r"), "xold", 0},
        EditCase{"KeepRestoresOnEsc", "old", true, 30, Typed("xyz") + Keys{key::kEsc}, "old", 0},
        EditCase{"KeepRestoresOnF10", "old", true, 30, Typed("xyz") + Keys{Ext(key::kF10)}, "old",
                 0},
        EditCase{"MaximumOne", "", false, 1, Typed("ab\r"), "a", 1}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return std::string(param.param.name); });

TEST_F(ScreenTest, EditLineDrawsTheFieldWhereTheCursorWas) {
  console.Screen().SetWindow(10, 5, 70, 5);
  console.Screen().GotoXY(4, 1);  // the field starts at column 13
  // "abcd" loses its a to Home and Del, and xy then goes in front of "bcd". The text is never
  // longer than five characters, so only columns 13 to 17 may change.
  backend.Type("abcd");
  backend.PressExtended(key::kHome);
  backend.PressExtended(key::kDel);
  backend.Type("xy");
  backend.Press(key::kEnter);
  std::string text;
  EditLine(ui, text, 20, false);
  EXPECT_EQ(text, "xybcd");
  // The deleted character's cell is blank again, nothing else was touched.
  EXPECT_EQ(Cells(5, 10, 20), "   xybcd   ");
  EXPECT_EQ(At(13, 5).Foreground(), 15);
  EXPECT_EQ(At(13, 5).Background(), 1);
  // The cursor stands after "xy".
  EXPECT_EQ(console.Screen().CursorColumn(), 15);
  // These are screen coordinates; within the one-row window the row would be 1.
  EXPECT_EQ(console.Screen().CursorRow(), 5);
}

TEST_F(ScreenTest, EditLineShowsControlCharactersWithoutScrolling) {
  console.Screen().SetWindow(10, 5, 20, 5);
  backend.Press('a');
  // Written as a control code, a line feed would scroll this one-row window. It must take a single
  // cell as a visible sign instead, while the text itself keeps "\n".
  backend.Press(10);  // line feed
  backend.Press('b');
  backend.Press(key::kEnter);
  std::string text;
  EditLine(ui, text, 5, false);
  EXPECT_EQ(Cells(5, 10, 13), "a◙b ");
}

TEST_F(ScreenTest, EditLineF10PrintsTheScreenFirst) {
  int prints = 0;
  ui.PrintScreen = [&] { ++prints; };
  backend.Type("12");
  // F10 runs the hook and then counts as Esc, so the "12" is dropped.
  backend.PressExtended(key::kF10);
  std::string text;
  EditLine(ui, text, 10, false);
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(text, "");
}

TEST_F(ScreenTest, InputTextBoxWithPromptAndField) {
  backend.Type("hello");
  // The old text must not show up in the field, which starts empty.
  std::string text = "x";
  // Stopped while the field waits for more keys.
  EXPECT_THROW(InputText(ui, kFrameDouble, 10, 5, 3, "Name", text), platform::ScriptEnded);
  // Prompt length 4, maximum 10: width 21, box columns 5..30 on rows 3..5.
  std::string rule;
  // The rule character is several bytes in UTF-8, so the string constructor that repeats one char
  // cannot build it.
  for (int i = 0; i < 24; ++i) rule += "═";
  EXPECT_EQ(Cells(3, 5, 30), "╔" + rule + "╗");
  EXPECT_EQ(Cells(4, 5, 30), "║ Name : hello           ║");
  EXPECT_EQ(Cells(5, 5, 5), "╚");
  EXPECT_EQ(Cells(5, 30, 30), "╝");
  EXPECT_EQ(Cells(4, 31, 31), " ");
  // Column 14 is the left edge 5 plus nine cells: the frame, a blank, "Name" and " : ".
  EXPECT_EQ(At(14, 4).ch, 'h');
  EXPECT_EQ(At(14, 4).Foreground(), 15);
  EXPECT_EQ(At(14, 4).Background(), 1);
}

TEST_F(ScreenTest, InputTextReturnsTheTextAndBlanksTheBox) {
  backend.Type("hello");
  backend.Press(key::kEnter);
  std::string text;
  InputText(ui, kFrameDouble, 10, 5, 3, "Name", text);
  EXPECT_EQ(text, "hello");
  // The box is blanked on return but stays the current window, so later window-relative output
  // lands inside it.
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(Cells(r, 5, 30), std::string(26, ' ')) << r;
  EXPECT_EQ(console.Screen().WindowLeft(), 5);
  EXPECT_EQ(console.Screen().WindowRight(), 30);

  backend.Type("abc");
  backend.Press(key::kEsc);
  InputText(ui, kFrameDouble, 10, 5, 3, "Name", text);
  EXPECT_EQ(text, "");
}

TEST_F(ScreenTest, InputTextIsPushedBackOntoTheScreen) {
  // Normally the right edge is left + width + 4, as in 5 + 21 + 4 = 30 above, and here it would be
  // 60 + 31 + 4 = 95. Pushed back, the box spans only width + 1 and so is three columns narrower.
  backend.Type("q");
  std::string text;
  // Width 4 + 20 + 7 = 31: the box would end at column 95.
  EXPECT_THROW(InputText(ui, kFrameSingle, 20, 60, 24, "File", text), platform::ScriptEnded);
  // right 80, left 80 - 31 - 1 = 48; top 23, bottom 25.
  EXPECT_EQ(Cells(23, 48, 48), "┌");
  EXPECT_EQ(Cells(23, 80, 80), "┐");
  EXPECT_EQ(Cells(25, 48, 48), "└");
  EXPECT_EQ(Cells(24, 48, 58), "│ File : q ");
  // The field runs from column 57 to 79.
  EXPECT_EQ(console.Screen().WindowLeft(), 57);
  // Even in the narrower box the field has 23 columns, enough for the maximum of 20 characters.
  EXPECT_EQ(console.Screen().WindowRight(), 79);
}

class NumberBoxTest : public ScreenTest {
 protected:
  // The number boxes open just below and right of the cursor.
  void CursorAt(int column, int row) {
    // A number box leaves its field as the current window and GotoXY counts from the window, so
    // the full screen must come back before each case.
    ui.FullScreen();
    console.Screen().GotoXY(column, row);
  }
};

TEST_F(NumberBoxTest, InputRealShowsTheEntryWithoutBlanks) {
  CursorAt(10, 5);
  // Blanks are dropped wherever they stand, so "1 2.5" is shown and read as 12.5.
  backend.Type(" 1 2.5 ");
  backend.Press(key::kEnter);
  double value = -1;
  bool ok = false;
  InputReal(ui, kFrameSingle, "Value: ", value, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(value, 12.5);
  // Prompt length 7: w = 23, box columns 11..38 on rows 6..8, the field from
  // column 20.
  EXPECT_EQ(Cells(6, 11, 11), "┌");
  EXPECT_EQ(Cells(6, 38, 38), "┐");
  EXPECT_EQ(Cells(7, 11, 38), "│ Value: 12.5              │");
  EXPECT_EQ(Cells(8, 38, 38), "┘");
  // The box stays and the field is the current window.
  EXPECT_EQ(console.Screen().WindowLeft(), 20);
  EXPECT_EQ(console.Screen().WindowRight(), 37);
  EXPECT_EQ(console.Screen().WindowTop(), 7);
}

TEST_F(NumberBoxTest, InputRealRefusesBadEntriesAndEsc) {
  struct Case {
    Keys keys;
    double value;
    bool ok;
  };
  const Case cases[] = {
      {Typed("-.5\r"), -0.5, true},
      {Typed("1e3\r"), 1000.0, true},
      {Typed("2x\r"), 0.0, false},
      {Typed("\r"), 0.0, false},
      {Typed("12") + Keys{key::kEsc}, 0.0, false},
      {Typed("12") + Keys{0, key::kF10}, 0.0, false},
  };
  for (const Case& c : cases) {
    CursorAt(1, 1);
    // Codes go in through Press alone, so the last case sends F10 as its raw pair, 0 and then the
    // scan code.
    for (int k : c.keys) backend.Press(k);
    double value = 99;
    // The result flag starts as the opposite of what is expected and the value as 99, so an output
    // left untouched fails the case. A refused entry must set the value to 0.
    bool ok = !c.ok;
    InputReal(ui, kFrameSingle, "X: ", value, ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(ok, c.ok);
  }
}

TEST_F(NumberBoxTest, InputIntegerKeepsTheValueUnlessAWholeNumberIsTyped) {
  struct Case {
    std::string keys;
    int value;
  };
  // There is no result flag: a refused entry shows only in the 5 being kept, where InputReal would
  // give 0. "- 7" passes because blanks are dropped, 32767 is the largest value taken, and Esc
  // discards the 9.
  const Case cases[] = {
      {"123\r", 123}, {"- 7\r", -7}, {"32767\r", 32767}, {"32768\r", 5}, {"-40000\r", 5},
      {"1.5\r", 5},   {"abc\r", 5},  {"\r", 5},          {"9\x1b", 5},
  };
  for (const Case& c : cases) {
    CursorAt(1, 1);
    backend.Type(c.keys);
    int value = 5;
    InputInteger(ui, kFrameSingle, "N: ", value);
    EXPECT_EQ(value, c.value) << c.keys;
  }
}

TEST_F(NumberBoxTest, NearTheRightEdgeTheBoxKeepsItsWidth) {
  // The box would open at column 61 and end at 61 + 27 = 88, so it moves left by eight columns.
  // Unlike InputText's box it keeps all 28.
  CursorAt(60, 24);
  backend.Type("1234567890123456");
  backend.Press(key::kEnter);
  double value = 0;
  bool ok = false;
  InputReal(ui, kFrameSingle, "Value: ", value, ok);
  EXPECT_TRUE(ok);
  // The number is below 2^53, so a double holds it exactly and can be compared with ==.
  EXPECT_EQ(value, 1234567890123456.0);
  // Pushed back to columns 53..80 and rows 23..25; the field (columns 62
  // to 79) holds all 16 characters and never scrolled.
  EXPECT_EQ(Cells(23, 53, 53), "┌");
  EXPECT_EQ(Cells(23, 80, 80), "┐");
  EXPECT_EQ(Cells(24, 53, 80), "│ Value: 1234567890123456  │");
  EXPECT_EQ(Cells(25, 53, 53), "└");
}

TEST_F(ScreenTest, PromptIntegerReadsALineWithEcho) {
  struct Case {
    std::string line;
    int value;
    bool ok;
  };
  // Leading blanks are accepted, but "4 2" is refused, although InputInteger drops inner blanks.
  // -32768 still fits and 70000 does not; a refused line gives 0, not the old 9.
  const Case cases[] = {
      {"  42\r", 42, true}, {"-32768\r", -32768, true}, {"70000\r", 0, false},
      {"4 2\r", 0, false},  {"abc\r", 0, false},        {"\r", 0, false},
  };
  int row = 1;
  for (const Case& c : cases) {
    console.Screen().GotoXY(1, row);
    backend.Type(c.line);
    int value = 9;
    bool ok = !c.ok;
    PromptInteger(ui, "Number? ", value, ok);
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(ok, c.ok) << c.line;
    // The prompt and the typed line stay on the screen.
    const std::string typed = c.line.substr(0, c.line.size() - 1);
    // The prompt takes eight columns; the final Enter was cut from the line because it leaves no
    // character on the screen.
    EXPECT_EQ(Cells(row, 1, 8 + static_cast<int>(typed.size())), "Number? " + typed);
    ++row;
  }
}

}  // namespace
}  // namespace velmor::testing
