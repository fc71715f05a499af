// The four task notices on the headless screen.

#include "workbench/numeric/task_notices.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "tests/support/screen_text.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

using testing::Repeat;

// Puts a known text on the screen before each test, so that a test can tell a notice drawn over it
// from one that clears the screen first.
class TaskNoticeTest : public ::testing::Test {
 protected:
  TaskNoticeTest() : console(backend), wb(console) {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    console.Screen().ClearWindow();
    console.Screen().Write("the caller's screen");
  }

  // Row r from column from to column to, both included and counted from 1.
  std::string Cells(int r, int from, int to) const {
    return testing::Cells(console.Screen(), r, from, to);
  }
  bool CallerScreenShown() const { return Cells(1, 1, 19) == "the caller's screen"; }

  // Declaration order matters: the console is built on the backend and the session on the console.
  platform::HeadlessBackend backend;
  platform::Console console;
  Session wb;
};

TEST_F(TaskNoticeTest, NoDataOverTheCallersScreen) {
  // The key has to be queued first, because the notice waits for one and an empty script throws
  // ScriptEnded.
  backend.Press('x');
  NoDataNotice(wb);
  EXPECT_TRUE(CallerScreenShown());
  // Five lines, the longest 15: a solid box of columns 31..49, rows 10..16.
  EXPECT_EQ(Cells(10, 31, 49), Repeat("▄", 19));
  EXPECT_EQ(Cells(11, 31, 49), "█" + std::string(17, ' ') + "█");
  EXPECT_EQ(Cells(12, 31, 49), "█ POSSIBLE ERROR  █");
  EXPECT_EQ(Cells(14, 31, 49), "█ NO DATA ENTERED █");
  EXPECT_EQ(Cells(16, 31, 49), Repeat("▀", 19));
  EXPECT_EQ(Cells(17, 31, 49), std::string(19, ' '));
  // At takes the column first, unlike Cells. Column 31 is the border and 32 a blank, so the text
  // starts at 33.
  const platform::Cell& cell = console.Screen().At(33, 14);
  EXPECT_EQ(cell.ch, 'N');
  EXPECT_EQ(cell.Foreground(), 15);
  EXPECT_EQ(cell.Background(), 1);
  // The error beep, one key taken, the key prompt blanked again.
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(Cells(23, 10, 70), std::string(61, ' '));
}

// With no key queued the wait throws, which leaves the screen as it stands during the wait, prompt
// included. The first line is 20 characters with its leading blanks; centred in 27 it gets 3
// blanks left and 4 right, plus the one beside each border.
TEST_F(TaskNoticeTest, WaitsForAKeyBelowTheBox) {
  EXPECT_THROW(NoDataOrEquationNotice(wb), platform::ScriptEnded);
  EXPECT_TRUE(CallerScreenShown());
  // Longest line 27: columns 25..55; the leading blanks of the first line
  // are part of it.
  EXPECT_EQ(Cells(12, 25, 55), "█    " + std::string("      POSSIBLE ERROR") + "     █");
  EXPECT_EQ(Cells(14, 25, 55), "█ NO DATA OR EQUATION ENTERED █");
  EXPECT_EQ(Cells(23, 10, 70), "║            >>>>>   HIT KEY TO CONTINUE   <<<<<            ║");
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(TaskNoticeTest, NoEquationOnACleanScreen) {
  backend.Press(13);
  NoEquationNotice(wb);
  EXPECT_FALSE(CallerScreenShown());
  // The box is still there after the key and the caller's text is not brought back, so a caller
  // has to redraw its own screen.
  EXPECT_EQ(Cells(1, 1, 80), std::string(80, ' '));
  // Longest line 19: columns 29..51.
  EXPECT_EQ(Cells(10, 29, 51), Repeat("▄", 23));
  EXPECT_EQ(Cells(14, 29, 51), "█ NO EQUATION DEFINED █");
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(TaskNoticeTest, NoLinearCombinationOnACleanScreen) {
  backend.Press(' ');
  NoLinearCombinationNotice(wb);
  EXPECT_FALSE(CallerScreenShown());
  // Ten lines, the longest 41: columns 18..62, rows 7..18.
  EXPECT_EQ(Cells(7, 18, 62), Repeat("▄", 45));
  EXPECT_EQ(Cells(8, 18, 62), "█" + std::string(43, ' ') + "█");
  EXPECT_EQ(Cells(9, 18, 62), "█   ERROR... NO LINEAR COMBINATIONS EXIST   █");
  EXPECT_EQ(Cells(11, 18, 62), "█ Equations Made From Linear Combinations   █");
  EXPECT_EQ(Cells(12, 18, 62), "█ of Standard Forms ... Have NOT Been Made. █");
  EXPECT_EQ(Cells(14, 18, 62), "█        They Are Generated ONLY by         █");
  EXPECT_EQ(Cells(15, 18, 62), "█ 1) Curve Fitting to Common Equation Forms █");
  EXPECT_EQ(Cells(16, 18, 62), "█ 2) Curve Fitting by an Exhaustive Search  █");
  EXPECT_EQ(Cells(18, 18, 62), Repeat("▀", 45));
  // The box lines go through the menu slots, so the notice leaves its own ten lines counted there
  // in place of the caller's menu.
  EXPECT_EQ(wb.ui.MenuCount, 10);
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(TaskNoticeTest, SuppressedDataWarningsSkipThreeNotices) {
  wb.SuppressDataWarnings = true;
  // A count that differs from the notice's five lines, so a notice that filled the slots would
  // show.
  wb.ui.MenuCount = 3;
  // No key is queued, so a notice that still waited would throw and fail the test.
  NoDataNotice(wb);
  NoDataOrEquationNotice(wb);
  NoEquationNotice(wb);
  // No sound, no key wait, nothing drawn, the slots untouched.
  EXPECT_EQ(backend.Bells(), 0);
  EXPECT_TRUE(CallerScreenShown());
  EXPECT_EQ(Cells(12, 1, 80), std::string(80, ' '));
  EXPECT_EQ(wb.ui.MenuCount, 3);

  // The missing linear combinations are still reported.
  EXPECT_THROW(NoLinearCombinationNotice(wb), platform::ScriptEnded);
  // The bell count is cumulative; 1 here means that this notice alone has sounded.
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(Cells(9, 18, 62), "█   ERROR... NO LINEAR COMBINATIONS EXIST   █");
}

TEST_F(TaskNoticeTest, AnEarlierLongTitleWidensTheBoxButIsNotShown) {
  wb.ui.MenuTitle = std::string(60, 'T');
  backend.Press('x');
  NoDataNotice(wb);
  // Inner width 60: columns 9..72.
  EXPECT_EQ(Cells(10, 9, 72), Repeat("▄", 64));
  EXPECT_EQ(Cells(14, 9, 9), "█");
  EXPECT_EQ(Cells(14, 72, 72), "█");
  // The text stays centred in the wider box: 15 characters in 60 leave 22 blanks on the left, and
  // 11 + 22 = 33.
  EXPECT_EQ(Cells(14, 33, 47), "NO DATA ENTERED");
  EXPECT_EQ(wb.ui.MenuTitle, std::string(60, 'T'));
  // Looks for a double T because the notice's own words contain single ones.
  for (int r = 10; r <= 16; ++r) EXPECT_EQ(Cells(r, 10, 71).find("TT"), std::string::npos);
}

}  // namespace
}  // namespace velmor
