// Pop-up and bar menus driven by keys, checked on the screen cells.

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

using platform::key::kDown;
using platform::key::kEnd;
using platform::key::kHome;
using platform::key::kPgDn;
using platform::key::kPgUp;
using platform::key::kUp;

// The six items start with six different letters (R, S, D, F, O, Q), so the choice a run returns
// is enough to tell which item was taken.
class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ui.MenuTitle = "File Options";
    Fill({"Read Data File", "Save Data File", "Directory Change", "Form Feed Printer", "Options",
          "Quit"});
  }
  // The position goes both ways: on entry it names the item to highlight first, on return it holds
  // the item chosen, or 0 after Esc. Keys must be queued before the call, because the menu reads
  // them while it runs.
  int Run(int& position) {
    int choice = 0;
    console.Screen().GotoXY(10, 4);
    ui.RunMenu(kFrameDouble, choice, position);
    return choice;
  }
};

TEST_F(MenuTest, BoxIsPlacedBelowRightOfTheCursorWithTitleDivider) {
  backend.Press(27);
  int position = 1;
  Run(position);
  // Item width 18, inner width 18, box width 20: window columns 11..32, rows 5..14.
  EXPECT_EQ(Cells(5, 11, 32), "╔════════════════════╗");
  // The 12 letters of the title are centred in the 20 columns between the frame lines, which
  // leaves four blanks on each side.
  EXPECT_EQ(Cells(6, 11, 32), "║    File Options    ║");
  EXPECT_EQ(Cells(7, 11, 32), "╠════════════════════╣");
  // The longest item, "Form Feed Printer", has 17 characters and sets the item width of 18;
  // shorter items are padded with blanks to the same right edge.
  EXPECT_EQ(Cells(8, 11, 32), "║ Read Data File     ║");
  EXPECT_EQ(Cells(13, 11, 32), "║ Quit               ║");
  EXPECT_EQ(Cells(14, 11, 32), "╚════════════════════╝");
  EXPECT_EQ(At(12, 5).Foreground(), 15);
  EXPECT_EQ(At(12, 5).Background(), 1);
}

TEST_F(MenuTest, KeysMoveTheHighlightAndChoose) {
  // The start value is what the caller passes in; position and choice are what must come back. For
  // "down wraps to first", item 6 is highlighted, Down moves to item 1, and Enter returns 'R'.
  struct Case {
    const char* name;
    std::vector<int> extended;  // scan codes pressed before Enter
    int start;
    int position;
    int choice;
  };
  const Case cases[] = {
      {"enter on start", {}, 1, 1, 'R'},
      {"down", {kDown}, 1, 2, 'S'},
      {"down wraps to first", {kDown}, 6, 1, 'R'},
      {"up wraps to last", {kUp}, 1, 6, 'Q'},
      {"end", {kEnd}, 2, 6, 'Q'},
      {"page down", {kPgDn}, 2, 6, 'Q'},
      {"home", {kHome}, 5, 1, 'R'},
      {"page up", {kPgUp}, 5, 1, 'R'},
      {"position 0 opens on first", {}, 0, 1, 'R'},
      {"position above count opens on last", {}, 9, 6, 'Q'},
      {"other extended keys change nothing", {platform::key::kF3, platform::key::kIns}, 3, 3, 'D'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int scan : c.extended) backend.PressExtended(scan);
    // Enter is queued last because it ends the run; arrow and paging keys only move the highlight.
    backend.Press(13);
    int position = c.start;
    EXPECT_EQ(Run(position), c.choice);
    EXPECT_EQ(position, c.position);
  }
}

TEST_F(MenuTest, LettersChooseAndTheLaterOfTwoItemsWins) {
  // A typed 'b' matches both Beta and bravo whatever their case. The later one wins, so the
  // position is 3, and the choice comes back as a capital 'B' although that item starts with a
  // small letter.
  Fill({"Alpha", "Beta", "bravo", "Gamma"});
  backend.Type("xb");  // x matches nothing and leaves the menu open
  int position = 1;
  EXPECT_EQ(Run(position), 'B');
  EXPECT_EQ(position, 3);
  // The chosen item stays highlighted: black on light grey.
  const int row = console.Screen().WindowTop() + 2;
  // Item 3 is looked up two rows below the window top, so the window left behind by the run has to
  // begin at the first item, not at the frame or title.
  EXPECT_EQ(At(console.Screen().WindowLeft() + 1, row).Background(), 7);
  EXPECT_EQ(At(console.Screen().WindowLeft() + 1, row).Foreground(), 0);
}

TEST_F(MenuTest, EscAndF10GivePositionZero) {
  for (bool f10 : {false, true}) {
    if (f10)
      backend.PressExtended(platform::key::kF10);
    else
      backend.Press(27);
    // Starting on item 4 shows that the 0 is written by the menu and not left over from the
    // caller.
    int position = 4;
    EXPECT_EQ(Run(position), 27);
    EXPECT_EQ(position, 0);
  }
}

TEST_F(MenuTest, EnterOnExitItemReturnsItsFirstCharacter) {
  Fill({"Monochrome Monitor", "<esc> Exit"});
  backend.Press(13);
  int position = 2;
  // Choosing the exit line with Enter gives '<', while the Esc key gives 27, so a caller sees two
  // different codes for leaving.
  EXPECT_EQ(Run(position), '<');
}

TEST_F(MenuTest, MenusNearTheEdgesArePushedBack) {
  backend.Press(27);
  backend.Press(27);
  int choice = 0, position = 1;
  // From this cursor the box would start at column 76, row 23 and run off the screen. It is 22
  // columns wide and 10 rows high, so its last possible corner is column 80-22+1 = 59, row 25-10+1
  // = 16.
  console.Screen().GotoXY(75, 22);
  ui.RunMenu(kFrameSingle, choice, position);
  // Pushed left to end at column 80 and up to end at row 25.
  EXPECT_EQ(Cells(16, 59, 80), "┌────────────────────┐");
  EXPECT_EQ(Cells(25, 59, 80), "└────────────────────┘");
}

TEST_F(MenuTest, ValuesColumnAndCompactTitle) {
  Fill({"Alpha", "Beta"});
  ui.MenuValue[1] = "1.5";
  ui.MenuValue[2] = "on";
  ui.MenuHasValues = true;
  // A compact menu writes its title into the top border and has no divider, so two items need four
  // rows instead of six. "Set" leaves 11 of the 14 columns over: five go to the left and six to
  // the right.
  ui.MenuCompact = true;
  ui.MenuTitle = "Set";
  console.Screen().GotoXY(1, 1);
  ui.DrawMenuBox(kFrameSingle);
  // Item width 6, value width 6: inner 12, box 14, window 2..17, rows 2..5.
  EXPECT_EQ(Cells(2, 2, 17), "┌─────Set──────┐");
  EXPECT_EQ(Cells(3, 2, 17), "│ Alpha  │ 1.5 │");
  EXPECT_EQ(Cells(4, 2, 17), "│ Beta   │ on  │");
  EXPECT_EQ(Cells(5, 2, 17), "└──────────────┘");
}

TEST_F(ScreenTest, SettingsMenuTellsWhereTheFollowUpBoxGoes) {
  ui.MenuTitle = "Options";
  Fill({"One", "Two", "Three"});
  ui.MenuValue[1] = ui.MenuValue[2] = ui.MenuValue[3] = "0";
  backend.PressExtended(kDown);
  backend.Press(13);
  int choice = 0, position = 1, column = 0, row = 0;
  ui.RunSettingsMenu(kFrameDouble, choice, position, column, row);
  EXPECT_EQ(choice, 'T');
  EXPECT_EQ(position, 2);
  // Cursor row (18-3)/2+2 = 9: box rows 10..16, items from row 13.
  EXPECT_EQ(row, 14 + 2);
  // The value column must be switched off again on return, or the next plain menu would be drawn
  // with one.
  EXPECT_FALSE(ui.MenuHasValues);
  EXPECT_EQ(Cells(13, 4, 8), "One  ");
}

class BarMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    Fill({"Files", "Math Operation", "Graphics", "Equations", "Data"});
    console.Screen().GotoXY(5, 1);
  }
  int Run(int& position) {
    int choice = 0;
    ui.RunBarMenu(kFrameSingle, 80, choice, position);
    return choice;
  }
};

TEST_F(BarMenuTest, ItemsSitAtTheirColumnsWithTheHighlightFrame) {
  backend.Press(27);
  int position = 1;
  Run(position);
  EXPECT_EQ(ui.BarColumn[1], 4);
  // Each column is the previous one plus the item's length plus a gap of 6: 4+5+6 = 15, then
  // 15+14+6 = 35. The numbers count from the bar window, which starts at screen column 3, so item
  // 2 begins at 3+15-1 = 17.
  EXPECT_EQ(ui.BarColumn[2], 15);
  EXPECT_EQ(ui.BarColumn[3], 35);
  EXPECT_EQ(ui.BarColumn[4], 49);
  EXPECT_EQ(ui.BarColumn[5], 64);
  // Bar window columns 3..74, rows 2..6; item 1 framed (it was highlighted
  // when Esc was read).
  EXPECT_EQ(Cells(3, 6, 12), "┌─────┐");
  EXPECT_EQ(Cells(4, 6, 12), "│Files│");
  EXPECT_EQ(Cells(5, 6, 12), "└─────┘");
  EXPECT_EQ(Cells(4, 17, 32), " Math Operation ");
  EXPECT_EQ(Cells(4, 66, 71), " Data ");
  // Title row in reverse colours.
  EXPECT_EQ(At(1, 1).Background(), 7);
  EXPECT_NE(Row(1).find("Velmor"), std::string::npos);
  EXPECT_NE(Row(1).find("7/4/05"), std::string::npos);
  EXPECT_EQ(position, 0);
}

TEST_F(BarMenuTest, ArrowsWrapAndLettersChoose) {
  struct Case {
    // Letter cases carry no 13, since a matching letter ends the run by itself.
    std::vector<int> keys;  // negative: extended scan code
    int start, position, choice;
  };
  const Case cases[] = {
      {{-platform::key::kRight, 13}, 1, 2, 'M'},
      {{-platform::key::kLeft, 13}, 1, 5, 'D'},
      {{-platform::key::kRight, 13}, 5, 1, 'F'},
      {{-kEnd, 13}, 1, 5, 'D'},
      {{-kHome, 13}, 4, 1, 'F'},
      {{'g'}, 1, 3, 'G'},
      {{'z', 'e'}, 1, 4, 'E'},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) {
      if (k < 0)
        backend.PressExtended(-k);
      else
        backend.Press(k);
    }
    int position = c.start;
    EXPECT_EQ(Run(position), c.choice);
    EXPECT_EQ(position, c.position);
  }
}

TEST_F(BarMenuTest, ChosenItemLeavesTheCursorForThePopUp) {
  backend.Type("g");
  int position = 1;
  Run(position);
  // This is the screen column of item 3, 37. A pop-up opened from here starts one column to the
  // right and one row below.
  EXPECT_EQ(console.Screen().CursorColumn(), 3 + 35 - 1);
  EXPECT_EQ(console.Screen().CursorRow(), 4);
  // The old frame is erased.
  EXPECT_EQ(Cells(3, 6, 12), "       ");
  EXPECT_EQ(Cells(4, 6, 12), " Files ");
}

}  // namespace
}  // namespace velmor::testing

namespace velmor::testing {
namespace {

TEST_F(BarMenuTest, HighlightUsesTheGivenFrameStyle) {
  backend.Press(27);
  int position = 2, choice = 0;
  ui.RunBarMenu(kFrameDouble, 80, choice, position);
  // After Esc the frame stays on the item that was highlighted, here the one passed in as the
  // start.
  EXPECT_EQ(Cells(3, 17, 32), "╔══════════════╗");
  EXPECT_EQ(Cells(4, 17, 32), "║Math Operation║");
  EXPECT_EQ(Cells(5, 17, 32), "╚══════════════╝");
}

}  // namespace
}  // namespace velmor::testing
