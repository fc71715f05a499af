// Frames, notices, list boxes, the key prompt and the key routines.

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

// Drives the toolkit's frames, notices, key prompts, key reading, date text and tone sweep on a
// headless console, with no real screen or keyboard. Screen tests fill the menu slots or queue
// keys, call one toolkit routine, then read the cells back by absolute column and row. Keys must
// be queued before a routine that waits for one, because a wait with an empty script throws
// ScriptEnded. The sweep test builds its own console over a backend that logs tones.
TEST_F(ScreenTest, DrawBoxFramesEveryStyleWithoutScrolling) {
  struct Case {
    int style;
    bool divider;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {kFrameSingle, false, {"┌──┐", "│  │", "│  │", "└──┘"}},
      {kFrameDouble, true, {"╔══╗", "║  ║", "╠══╣", "╚══╝"}},
      {kFrameSolid, false, {"▄▄▄▄", "█  █", "█  █", "▀▀▀▀"}},
      {kFrameRules, false, {"════", "    ", "    ", "════"}},
      {kFrameBlank, true, {"    ", "    ", "    ", "    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // The 4x4 window ends on the screen's last cell, where a write that advanced the cursor could
    // scroll; row 22 holding the top edge shows that nothing moved up.
    console.Screen().SetWindow(77, 22, 80, 25);  // bottom-right corner of the screen
    console.Screen().GotoXY(1, 1);
    ui.DrawBox(c.style, c.divider);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Cells(22 + r, 77, 80), c.rows[r]);
    // DrawBox must leave the caller's window as it was.
    EXPECT_EQ(console.Screen().WindowLeft(), 77);
    EXPECT_EQ(console.Screen().WindowBottom(), 25);
  }
}

TEST_F(ScreenTest, NoticeIsCentredAndTwoRowsShorterWithoutTitle) {
  Fill({" ", "Printer Error", " ", "on previous task", " "});
  ui.MenuTitle = "A";
  ui.ShowNotice(kFrameSolid, false);
  // Inner 16, box 18: columns 31..50; without a title rows (21-5)/2+2 = 10
  // to 16.
  EXPECT_EQ(Cells(10, 31, 50), "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(Cells(12, 31, 50), "█  Printer Error   █");
  EXPECT_EQ(Cells(14, 31, 50), "█ on previous task █");
  EXPECT_EQ(Cells(16, 31, 50), "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
  EXPECT_EQ(Cells(17, 31, 50), std::string(20, ' '));

  // ShowNotice leaves the window set to its own box, so the full screen is restored first;
  // otherwise ClearWindow would blank only the old notice.
  ui.FullScreen();
  console.Screen().ClearWindow();
  ui.MenuTitle = "A title longer than every line of it";
  ui.ShowNotice(kFrameDouble, true);
  // Inner 36, box 38: columns 21..60, rows 8..16, title on row 9.
  EXPECT_EQ(Cells(8, 21, 21), "╔");
  EXPECT_EQ(Cells(9, 21, 60), "║ A title longer than every line of it ║");
  EXPECT_EQ(Cells(10, 21, 21), "╠");
  EXPECT_EQ(Cells(16, 60, 60), "╝");
}

// Even when the title is not drawn its length counts: 30 for the title, 2 blanks and 2 frame
// columns give 34, although the only line is "ab".
TEST_F(ScreenTest, WithoutTitleTheWideTitleStillWidensTheNotice) {
  Fill({"ab"});
  ui.MenuTitle = std::string(30, 'T');
  ui.ShowNotice(kFrameSingle, false);
  EXPECT_EQ(console.Screen().WindowWidth(), 34);
}

TEST_F(ScreenTest, ListBoxIsLeftAlignedBelowRightOfTheCursor) {
  Fill({"  Active File      = none", "x"});
  console.Screen().GotoXY(10, 19);
  ui.ShowListBox(kFrameSingle);
  // Inner width 25, box width 27: window columns 11..39.
  EXPECT_EQ(Cells(20, 11, 39), "┌───────────────────────────┐");
  EXPECT_EQ(Cells(21, 11, 39), "│   Active File      = none │");
  EXPECT_EQ(Cells(22, 11, 39), "│ x                         │");
  EXPECT_EQ(Cells(23, 11, 39), "└───────────────────────────┘");
}

TEST_F(ScreenTest, HitKeyToContinueWaitsThenErasesItself) {
  backend.Press('x');
  ui.HitKeyToContinue();
  EXPECT_EQ(ui.LastKey, 'x');
  EXPECT_EQ(Cells(22, 10, 70), std::string(61, ' '));
  // While it waited, the prompt was on the screen.
  backend.Press('y');
  ui.FullScreen();
  console.Screen().ClearWindow();
  ui.HitKeyToContinueLeft();
  EXPECT_EQ(Cells(23, 2, 39), std::string(38, ' '));
}

// No key is queued, so the wait throws and leaves the prompt on the screen to be read; the erased
// cells in the previous test could not show that it was ever drawn.
TEST_F(ScreenTest, HitKeyPromptIsShownWhileWaiting) {
  EXPECT_THROW(ui.HitKeyToContinue(), platform::ScriptEnded);
  EXPECT_EQ(Cells(22, 10, 10), "╔");
  EXPECT_EQ(Cells(23, 10, 70), "║            >>>>>   HIT KEY TO CONTINUE   <<<<<            ║");
}

TEST_F(ScreenTest, MathErrorNoticeBeepsAndShowsForTwoSeconds) {
  ui.MathErrorNotice();
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_GE(backend.MillisecondsWaited(), 2000);
  EXPECT_NE(Row(12).find("Illegal Math Operation"), std::string::npos);
  // No key was queued and nothing threw, so the notice ends by time and not by a key.
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(ScreenTest, ReadKeyCodeSplitsExtendedKeysAndTurnsF10IntoEsc) {
  int printed = 0;
  ui.PrintScreen = [&] { ++printed; };
  backend.Press('a');
  backend.PressExtended(platform::key::kUp);
  backend.PressExtended(platform::key::kF10);
  int key = 0;
  bool extended = false;
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, 'a');
  EXPECT_FALSE(extended);
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, platform::key::kUp);
  EXPECT_TRUE(extended);
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, 27);
  EXPECT_FALSE(extended);
  EXPECT_EQ(printed, 1);
}

TEST_F(ScreenTest, EscPressedTakesWaitingKeysUntilEsc) {
  EXPECT_FALSE(ui.EscPressed());
  // The literal is split because a hex escape takes every hex digit that follows: "\x1bc" would be
  // one escape that swallows the c.
  backend.TypeAhead(
      "ab\x1b"
      "c");
  // Takes a, b and Esc, then stops, leaving c for the next call.
  EXPECT_TRUE(ui.EscPressed());
  EXPECT_FALSE(ui.EscPressed());  // takes the c
  EXPECT_EQ(ui.LastKey, 'c');
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(ScreenTest, DateTextHasNoLeadingZerosButATwoDigitYear) {
  struct Case {
    platform::CalendarDate date;
    const char* text;
  };
  // Month and day are unpadded, while the year modulo 100 keeps two digits: 2005 gives 05 and 2000
  // gives 00.
  const Case cases[] = {
      {{2005, 7, 4}, "7/4/05"},
      {{1999, 12, 31}, "12/31/99"},
      {{2026, 12, 22}, "12/22/26"},
      {{2000, 1, 1}, "1/1/00"},
  };
  for (const Case& c : cases) {
    backend.SetToday(c.date);
    EXPECT_EQ(ui.DateText(), c.text);
  }
}

TEST(FirstCharTest, EmptyTextGivesCharacterOne) {
  EXPECT_EQ(FirstChar(""), 1);
  EXPECT_EQ(FirstChar("<esc> Exit"), '<');
}

}  // namespace
}  // namespace velmor::testing

namespace velmor::testing {
namespace {

// Records the speaker's frequency at every wait.
class ToneLog : public platform::HeadlessBackend {
 public:
  // Holds a reference to the caller's pointer, since the console needs this backend before it can
  // exist itself; the pointer must be set before the first Sleep and outlive this object.
  explicit ToneLog(platform::Console*& console) : console_(console) {}
  void Sleep(int milliseconds) override {
    // The tone is read before the wait, so each entry is the frequency sounding during that wait.
    tones.push_back(console_->ToneHertz());
    HeadlessBackend::Sleep(milliseconds);
  }
  std::vector<int> tones;

 private:
  platform::Console*& console_;
};

TEST(SweepTest, FrequenciesAreRoundedTowardZero) {
  platform::Console* console_ptr = nullptr;
  ToneLog log(console_ptr);
  platform::Console console(log);
  console_ptr = &console;
  Toolkit ui(console);
  // Step k of 80 sounds 792 - 9k/80: the first is 791.89, cut to 791 where rounding to nearest
  // would give 792, and the last lands on 783 exactly.
  ui.Sweep(792, 783, 80);
  ASSERT_EQ(log.tones.size(), 80u);
  EXPECT_EQ(log.tones[0], 791);  // 792 - 9/80
  EXPECT_EQ(log.tones[79], 783);
  log.tones.clear();
  ui.Sweep(783, 810, 80);
  EXPECT_EQ(log.tones[0], 783);  // 783 + 27/80
  EXPECT_EQ(log.tones[2], 784);  // 783 + 81/80
}

}  // namespace
}  // namespace velmor::testing
