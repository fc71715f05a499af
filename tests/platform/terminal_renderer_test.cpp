/*
 * Draws TextScreen contents with TerminalRenderer, applies the resulting escape strings to the
 * emulated terminal VtScreen and compares the two cell by cell in ExpectShows. The renderer
 * remembers what it sent last and returns only differences, so successive outputs belong on the
 * same VtScreen, in order. A fresh VtScreen gives a true picture only when a full redraw is due,
 * as after a change of size or Invalidate(). PrintedRows is checked apart, since it is static and
 * lays out rows for a normal shell screen.
 */
#include "platform/text/terminal_renderer.h"

#include <gtest/gtest.h>

#include "platform/text/cp437.h"
#include "tests/platform/vt_screen.h"

namespace platform {
namespace {

using testing::VtScreen;

// The terminal colours people expect for the PC's: SGR 30-37 and 90-97 for
// the text colours 0-15, 40-47 for the backgrounds 0-7.
constexpr int kForegroundSgr[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
// The PC counts blue as 1 and red as 4, SGR the other way round, so those bits are swapped: PC
// colour 1 gives 44 and colour 4 gives 41. Each value is the matching dark text colour plus 10.
constexpr int kBackgroundSgr[8] = {40, 44, 42, 46, 41, 45, 43, 47};

// Checks that the emulated terminal shows the screen with its top-left cell
// at (left + 1, top + 1).
void ExpectShows(const VtScreen& vt, const TextScreen& screen, int left = 0, int top = 0) {
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(vt.Unknown().empty()) << vt.Unknown().front();
  int wrong = 0;
  for (int r = 1; r <= TextScreen::kRows; ++r)
    for (int c = 1; c <= TextScreen::kColumns; ++c) {
      const Cell& cell = screen.At(c, r);
      const auto& shown = vt.At(left + c, top + r);
      if (shown.ch != Cp437ToUnicode(cell.ch) || shown.fg != kForegroundSgr[cell.Foreground()] ||
          shown.bg != kBackgroundSgr[cell.Background()]) {
        // At most five cells are reported, since a shifted picture could otherwise produce 2000
        // failures.
        if (++wrong <= 5) ADD_FAILURE() << "cell " << c << "," << r << " differs";
      }
    }
}

// A typical velmor screen: white on blue, a double frame, a highlighted item.
TextScreen SampleScreen() {
  TextScreen screen;
  screen.SetTextColour(15);
  screen.SetBackground(1);
  screen.ClearWindow();
  // Columns 10 to 30 make the window 21 wide, exactly the length of a frame line. Each Write
  // therefore fills its row and the next one starts below without a GotoXY. Five rows leave room
  // for the three lines without scrolling.
  screen.SetWindow(10, 5, 30, 9);
  screen.Write(Utf8ToCp437("╔═══════════════════╗"));
  screen.Write(Utf8ToCp437("║ Σ Fit  ░▒▓█ ±√²   ║"));
  screen.Write(Utf8ToCp437("╚═══════════════════╝"));
  // With the full window back, column 12 of row 7 is a screen position. The highlighted item lands
  // on the bottom line of the frame, where the tests look for black on light grey.
  screen.SetWindow(1, 1, 80, 25);
  screen.GotoXY(12, 7);
  screen.SetTextColour(0);
  screen.SetBackground(7);
  screen.Write(" Data ");
  return screen;
}

TEST(TerminalRenderer, ShowsGlyphsAndColoursOfAFrame) {
  const TextScreen screen = SampleScreen();
  TerminalRenderer renderer;
  VtScreen vt(80, 25);
  vt.Apply(renderer.Render(screen, {80, 25}));
  ExpectShows(vt, screen);
  EXPECT_EQ(vt.RowText(5), std::string(9, ' ') + "╔═══════════════════╗" + std::string(50, ' '));
  EXPECT_EQ(vt.RowText(6), std::string(9, ' ') + "║ Σ Fit  ░▒▓█ ±√²   ║" + std::string(50, ' '));
  EXPECT_EQ(vt.At(10, 5).fg, 97);  // white
  EXPECT_EQ(vt.At(10, 5).bg, 44);  // on blue
  EXPECT_EQ(vt.At(12, 7).fg, 30);  // black
  EXPECT_EQ(vt.At(12, 7).bg, 47);  // on light grey
}

TEST(TerminalRenderer, EveryColourAndEveryCode) {
  TextScreen screen;
  // The text colour changes with each code and the background after every 16, so all 128 pairs
  // occur, each twice; code 200 gets text colour 8 on background 4. The codes run 80 to a row,
  // which puts a code at column code % 80 + 1, row code / 80 + 1.
  for (int code = 0; code < 256; ++code) {
    screen.SetTextColour(code % 16);
    screen.SetBackground((code / 16) % 8);
    // The 'x' holds the place of a code that would move the cursor, so the codes after it keep
    // their positions until the loop below pokes the real glyph.
    screen.Write(
        static_cast<std::uint8_t>(code == 7 || code == 8 || code == 10 || code == 13 ? 'x' : code));
  }
  // The control codes the screen treats as moves are poked as glyphs.
  for (int code : {7, 8, 10, 13})
    screen.Poke(code % 80 + 1, code / 80 + 1, static_cast<std::uint8_t>(code));
  TerminalRenderer renderer;
  VtScreen vt(80, 25);
  vt.Apply(renderer.Render(screen, {80, 25}));
  ExpectShows(vt, screen);
  EXPECT_EQ(vt.At(8 + 1, 1).ch, U'◘');  // code 8
}

TEST(TerminalRenderer, SendsOnlyTheCellsThatChanged) {
  TextScreen screen = SampleScreen();
  TerminalRenderer renderer;
  VtScreen vt(80, 25);
  vt.Apply(renderer.Render(screen, {80, 25}));
  EXPECT_EQ(renderer.Render(screen, {80, 25}), "");  // nothing changed: nothing sent

  // Glyphs() is a running total that includes the first frame, so only the difference counts: two
  // letters and one block make 3.
  const int before = vt.Glyphs();
  screen.GotoXY(1, 25);
  screen.Write("AB");
  screen.GotoXY(70, 1);
  screen.Write(Utf8ToCp437("█"));
  const std::string delta = renderer.Render(screen, {80, 25});
  vt.Apply(delta);
  ExpectShows(vt, screen);
  EXPECT_EQ(vt.Glyphs() - before, 3);
  // This sequence erases the whole display, which a small change must not do.
  EXPECT_EQ(delta.find("\x1b[2J"), std::string::npos);
}

TEST(TerminalRenderer, CentresTheScreenInALargerTerminal) {
  const TextScreen screen = SampleScreen();
  TerminalRenderer renderer;
  VtScreen vt(120, 40);
  vt.Apply(renderer.Render(screen, {120, 40}));
  // The margins are half the spare space, rounded down: (120 - 80) / 2 = 20 columns and (40 - 25)
  // / 2 = 7 rows.
  ExpectShows(vt, screen, 20, 7);
  // The screen covers columns 21 to 100, so 20 and 101 are its direct neighbours. SGR 49 is the
  // default background.
  EXPECT_EQ(vt.At(20, 8).bg, 49);  // outside the 80x25 area: the terminal's own
  EXPECT_EQ(vt.At(101, 8).bg, 49);
  EXPECT_EQ(vt.At(21, 8).bg, 44);
}

TEST(TerminalRenderer, AskForALargerTerminalUntilItFits) {
  const TextScreen screen = SampleScreen();
  TerminalRenderer renderer;
  VtScreen small(60, 20);
  small.Apply(renderer.Render(screen, {60, 20}));
  EXPECT_TRUE(renderer.ShowingEnlargeMessage());
  std::string all;
  for (int r = 1; r <= 20; ++r) all += small.RowText(r);
  EXPECT_NE(all.find("Please enlarge the terminal to at least 80x25"), std::string::npos);
  EXPECT_NE(all.find("60x20"), std::string::npos);
  EXPECT_FALSE(small.CursorVisible());
  // The message is remembered like any frame, so the same size again sends nothing.
  EXPECT_EQ(renderer.Render(screen, {60, 20}), "");

  // Narrower than the message: it wraps and stays inside the terminal.
  VtScreen narrow(20, 10);
  narrow.Apply(renderer.Render(screen, {20, 10}));
  std::string words;
  for (int r = 1; r <= 10; ++r) words += narrow.RowText(r);
  // Only the first two words are looked for, because wrapping at 20 columns may break the message
  // further on.
  EXPECT_NE(words.find("Please enlarge"), std::string::npos);

  VtScreen big(80, 25);
  big.Apply(renderer.Render(screen, {80, 25}));
  EXPECT_FALSE(renderer.ShowingEnlargeMessage());
  ExpectShows(big, screen);
}

TEST(TerminalRenderer, RedrawsEverythingAfterAResize) {
  const TextScreen screen = SampleScreen();
  TerminalRenderer renderer;
  // The output is dropped on purpose; the call only makes the renderer believe that an 80x25
  // picture is already shown.
  renderer.Render(screen, {80, 25});
  VtScreen resized(100, 30);  // a fresh terminal picture: all must be sent again
  resized.Apply(renderer.Render(screen, {100, 30}));
  ExpectShows(resized, screen, 10, 2);

  VtScreen invalidated(100, 30);
  // The size stays the same here, so without this call Render would find nothing changed and the
  // new VtScreen would stay blank.
  renderer.Invalidate();
  invalidated.Apply(renderer.Render(screen, {100, 30}));
  ExpectShows(invalidated, screen, 10, 2);
}

TEST(TerminalRenderer, CursorStandsAtTheScreenCursorOrIsHidden) {
  TextScreen screen = SampleScreen();
  screen.GotoXY(33, 12);
  TerminalRenderer renderer;
  VtScreen vt(120, 40);
  vt.Apply(renderer.Render(screen, {120, 40}));
  EXPECT_TRUE(vt.CursorVisible());
  EXPECT_EQ(vt.CursorColumn(), 20 + 33);
  EXPECT_EQ(vt.CursorRow(), 7 + 12);

  // No cell changes, only the cursor, yet Render must still send the move: 20 + 5 = 25 and 7 + 6 =
  // 13.
  screen.GotoXY(5, 6);
  vt.Apply(renderer.Render(screen, {120, 40}));
  EXPECT_EQ(vt.CursorColumn(), 25);
  EXPECT_EQ(vt.CursorRow(), 13);

  screen.SetCursorVisible(false);
  vt.Apply(renderer.Render(screen, {120, 40}));
  EXPECT_FALSE(vt.CursorVisible());
  // Drawing a cell moves the terminal's cursor; that must not bring the hidden cursor back.
  screen.Write('x');
  vt.Apply(renderer.Render(screen, {120, 40}));
  EXPECT_FALSE(vt.CursorVisible());
}

TEST(TerminalRenderer, PrintedRowsKeepTheColoursAndEndPlain) {
  TextScreen screen = SampleScreen();
  screen.SetWindow(1, 1, 80, 25);
  // Rows are printed only down to the cursor, so it goes to row 25 to get the whole screen, which
  // leaves the terminal's cursor on row 26.
  screen.GotoXY(1, 25);
  VtScreen vt(100, 30);
  vt.Apply(TerminalRenderer::PrintedRows(screen, 100));
  ExpectShows(vt, screen);
  EXPECT_EQ(vt.At(81, 1).bg, 49);  // each row ends in plain colours
  EXPECT_EQ(vt.CursorRow(), 26);
  EXPECT_EQ(vt.CursorColumn(), 1);

  // Rows are cut at 60 columns: 9 blanks, 21 frame characters and 30 blanks. Had a row wrapped
  // instead, the cursor would end below row 26.
  VtScreen narrow(60, 30);
  narrow.Apply(TerminalRenderer::PrintedRows(screen, 60));
  EXPECT_EQ(narrow.RowText(5),
            std::string(9, ' ') + "╔═══════════════════╗" + std::string(30, ' '));
  EXPECT_EQ(narrow.CursorRow(), 26);
}

TEST(TerminalRenderer, PrintedRowsEndAtTheCursorRow) {
  TextScreen screen = SampleScreen();
  screen.SetWindow(1, 1, 80, 25);
  // Rows 1 to 13 are printed and the cursor ends on row 14; the column, 30, has no effect on where
  // it stands.
  screen.GotoXY(30, 13);
  VtScreen vt(100, 30);
  vt.Apply(TerminalRenderer::PrintedRows(screen, 100));
  EXPECT_EQ(vt.CursorRow(), 14);  // the shell prompt follows the program's cursor
  EXPECT_EQ(vt.CursorColumn(), 1);
}

}  // namespace
}  // namespace platform
