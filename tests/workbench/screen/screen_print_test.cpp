// The text and graphics screen prints, byte for byte, to a printer file.

#include "workbench/screen/screen_print.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;

// Sends the printer output to a file in a directory named after the running test, so the exact
// bytes can be read back.
class ScreenPrintTest : public ScreenTest {
 protected:
  ScreenPrintTest()
      : dir_(fs::temp_directory_path() /
             ("velmor-print-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        printer_((fs::create_directories(dir_), (dir_ / "LPT1.txt").string()),
                 dir_.string() + "/") {
    ui.Printer = &printer_;
  }
  ~ScreenPrintTest() override { fs::remove_all(dir_); }

  // Binary mode keeps each "\r\n" as two bytes on every platform, which the size and offset checks
  // depend on. If nothing was printed and no file exists, the result is empty.
  std::string Printed() {
    std::ifstream in(dir_ / "LPT1.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Must stay declared before the printer: members are initialised in this order, and the
  // printer's initialiser creates this directory and builds its paths from it.
  fs::path dir_;
  platform::PrinterPort printer_;
};

TEST_F(ScreenPrintTest, TextScreenPrintsTwentyFiveLinesOfPrintableCharacters) {
  Fill({"Menu"});
  console.Screen().GotoXY(1, 1);
  ui.ShowListBox(kFrameDouble);  // frame glyphs print as blanks
  // With the window on row 25 alone, the pokes at row 1 land on the last screen line. The print
  // must still cover all 25 rows, not just the window.
  console.Screen().SetWindow(1, 25, 80, 25);
  console.Screen().GotoXY(79, 1);
  console.Screen().Poke(79, 1, 255);
  console.Screen().Poke(80, 1, 7);
  PrintTextScreen(ui);
  const std::string out = Printed();
  ASSERT_EQ(out.size(), 25u * 82u);
  EXPECT_EQ(out.substr(0, 82), std::string(80, ' ') + "\r\n");
  EXPECT_EQ(out.substr(82, 82), "        " + std::string(72, ' ') + "\r\n");
  EXPECT_EQ(out.substr(2 * 82, 10), "   Menu   ");
  // Offset 24*82+78 is column 79 of the last line: 255 passes through, the control character 7
  // beside it becomes a blank.
  EXPECT_EQ(out.substr(24 * 82 + 78, 4), "\xff \r\n");
  EXPECT_EQ(backend.Bells(), 0);
}

TEST(PrintableCharTest, KeepsPrintableAsciiAnd255) {
  EXPECT_EQ(PrintableChar('A'), 'A');
  EXPECT_EQ(PrintableChar(126), 126);
  EXPECT_EQ(PrintableChar(127), 32);
  EXPECT_EQ(PrintableChar(186), 32);
  EXPECT_EQ(PrintableChar(24), 32);
  EXPECT_EQ(PrintableChar(255), 255);
}

TEST_F(ScreenPrintTest, GraphicsScreenDensityMarginAndBands) {
  // n is the column count sent to the printer, low byte first: the left margin less one plus the
  // picture columns, so 159+640 = 799, sent as 31 and 3. Bands are height/8+1, so 480 rows give
  // 61.
  struct Case {
    int width, height;
    char letter;
    int n, margin, bands;
  };
  const Case cases[] = {
      {640, 480, 'L', 799, 160, 61},
      {320, 200, 'K', 399, 80, 26},
      {1024, 768, 'L', 960, 0, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Starts each case without a file, so that the size check sees the bytes of one picture only.
    fs::remove(dir_ / "LPT1.txt");
    platform::Framebuffer picture(c.width, c.height, {{0, 0, 0}, {255, 255, 255}});
    picture.Set(0, 1, 1);  // row 1: bit 7 of the first band's first column
    picture.Set(0, 8, 1);  // row 8: bit 0
    picture.Set(5, 0, 1);  // row 0 is never printed
    ui.GraphicsScreen = &picture;
    PrintGraphicsScreen(ui);
    const std::string out = Printed();
    // The literals are split after \x1b because a hex escape takes in every hex digit that
    // follows, and both 'A' and '2' are hex digits.
    const std::string head = std::string(
                                 "\x1b"
                                 "A\x08\r\n\x1b"
                                 "2\x1b") +
                             c.letter + static_cast<char>(c.n % 256) + static_cast<char>(c.n / 256);
    ASSERT_EQ(out.substr(0, head.size()), head);
    const int leading = c.margin > 1 ? c.margin - 1 : 0;
    const int columns = c.width > 960 ? 960 : c.width;
    // For the 640 wide picture this is 11+159+640+80 = 890 bytes; half the margin follows the
    // counted columns.
    const std::size_t band_size = head.size() + leading + columns + c.margin / 2;
    const std::string tail = std::string(
        "\x1b"
        "A\x0C\r\n\x1b"
        "2\r\n\r\n");
    ASSERT_EQ(out.size(), band_size * c.bands + tail.size());
    // Row 1 sets the top bit and row 8 the lowest, 0x80+0x01. The cast is needed because plain
    // char may be signed.
    EXPECT_EQ(static_cast<unsigned char>(out[head.size() + leading]), 0x81);
    EXPECT_EQ(out[head.size() + leading + 5], '\0');
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  }
}

TEST_F(ScreenPrintTest, PrinterThatCannotBeOpenedGivesTheNoticeAtOnce) {
  platform::PrinterPort off("/nonexistent-velmor-dir/LPT1.txt", "/");
  ui.Printer = &off;
  // The notice waits for a key and none is queued, so the script runs out there and the notice is
  // still on the screen for the checks below.
  EXPECT_THROW(PrintTextScreen(ui), platform::ScriptEnded);  // waits at the notice
  EXPECT_NE(Row(12).find("Printer Error"), std::string::npos);
  EXPECT_NE(Row(14).find("on previous task"), std::string::npos);
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(ScreenPrintTest, F10PrintsTheScreenAndActsAsEsc) {
  console.Screen().Write("Hello");
  backend.PressExtended(platform::key::kF10);
  int key = 0;
  // Starts as true so that the false below must have been written: F10 arrives as an extended key
  // but is reported as a plain Esc.
  bool extended = true;
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, 27);
  EXPECT_FALSE(extended);
  EXPECT_EQ(Printed().substr(0, 5), "Hello");
}

TEST_F(ScreenPrintTest, StuckSpoolerGivesTheNoticeAndKeysTypedMeanwhileAreStillRead) {
  // A spooler that reads nothing and never ends: the job times out.
  platform::PrinterPort stuck("|sleep 100", dir_.string() + "/");
  stuck.SetJobEndTimeout(100);
  // The hook runs while the port waits for the job and sets typed keys aside. Without it the 'D'
  // would still be first in line when the notice asks for a key, and would dismiss it.
  stuck.SetWaitHook([this] { ui.HoldTypedKeys(); });
  ui.Printer = &stuck;
  backend.PressExtended(platform::key::kF10);
  backend.TypeAhead("D");  // typed while the print waits
  backend.Press(' ');      // for the notice, once it shows
  int key = 0;
  bool extended = false;
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, 27);  // F10 acts as Esc after the print
  EXPECT_NE(Row(12).find("Printer Error"), std::string::npos);
  EXPECT_NE(Row(14).find("on previous task"), std::string::npos);
  EXPECT_EQ(backend.KeysLeft(), 0u);  // the notice took the blank
  // The key typed during the wait survives the next menu's flush.
  ui.FlushKeyboard();
  ui.ReadKeyCode(key, extended);
  EXPECT_EQ(key, 'D');
  EXPECT_FALSE(extended);
  // Running out of time gives up the wait but does not end the command, which still counts as
  // running.
  EXPECT_EQ(stuck.RunningCommands().size(), 1u);
}

TEST_F(ScreenPrintTest, AnEscHeldDuringAPrintStillBreaksOff) {
  platform::PrinterPort stuck("|sleep 100", dir_.string() + "/");
  stuck.SetJobEndTimeout(50);
  stuck.SetWaitHook([this] { ui.HoldTypedKeys(); });
  ui.Printer = &stuck;
  // The Esc sits behind another key, so the check has to look past the first held key to find it.
  backend.TypeAhead("x\x1b");
  stuck.Write("job");
  // Ending the job is what waits for the spooler, and so what gives the hook its chance to collect
  // the keys.
  stuck.EndJob();
  EXPECT_TRUE(ui.EscPressed());
}

TEST_F(ScreenPrintTest, FormFeedSendsCharacterTwelve) {
  FormFeed(ui);
  EXPECT_EQ(Printed(), "\x0c");
}

}  // namespace
}  // namespace velmor::testing
