// nodra on a real (pseudo-)terminal: keys without echo, the terminal's own
// settings back whenever no key is awaited and at every way out, the picture
// on the alternate screen, and the display chosen from the terminal's
// answers.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/fractal/support/program_run.h"
#include "tests/support/png_reader.h"

namespace nodra_test {
namespace {

constexpr int kWait = 10000;  // ms; generous for sanitizer builds
const std::string kEnterPictures = "\x1b[?1049h";
const std::string kLeavePictures = "\x1b[?1049l";

bool LineEditing(const termios& t) {
  return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

// Asks for a Mandelbrot picture inside the set everywhere, at the highest
// limit (minutes of painting), and waits until the painting has begun.
::testing::AssertionResult StartLongPainting(TerminalSession& session) {
  if (!session.WaitFor(" Enter : ", kWait)) return ::testing::AssertionFailure() << "no menu";
  session.Type("O");
  if (!session.WaitFor("E to exit", kWait))
    return ::testing::AssertionFailure() << "no adapter list";
  session.Type("0M");
  if (!session.WaitFor("enter Minimum X : ", kWait))
    return ::testing::AssertionFailure() << "no question for the area";
  session.Type("-0.1\r0.1\r-0.1\r0.1\r32767\r4\r");
  if (!session.WaitFor(kEnterPictures, kWait))
    return ::testing::AssertionFailure() << "the painting did not begin";
  return ::testing::AssertionSuccess();
}

class TerminalTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    picture_ = std::filesystem::temp_directory_path() /
               ("nodra_terminal_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(picture_);
  }
  void TearDown() override { std::filesystem::remove(picture_); }
  std::filesystem::path picture_;
};

TEST_P(TerminalTest, InteractiveRunShowsThePictureAndGivesTheTerminalBack) {
  TerminalSession session(GetParam(), {"TERM=xterm-256color", "NODRA_DISPLAY=symbols",
                                       "NODRA_PICTURE=" + picture_.string()});
  ASSERT_TRUE(session.WaitFor(" Enter : ", kWait));
  EXPECT_FALSE(LineEditing(session.Settings()));  // a key is awaited
  session.Type("x");                              // no adapter: ignored, and not echoed
  session.Type("V");
  ASSERT_TRUE(session.WaitFor("J  or  M :", kWait));
  EXPECT_NE(session.Output().find(" Enter : V\r\n\r\n \r\n"), std::string::npos)
      << session.Output();
  // The right arrow is the extended key 0, 77: its second byte is "M".
  session.Type("\x1b[C");
  ASSERT_TRUE(session.WaitFor("enter Minimum X : ", kWait));
  EXPECT_NE(session.Output().find(" enter   J  or  M : Mandelbrot Sets\r\n"), std::string::npos);
  EXPECT_TRUE(LineEditing(session.Settings()));  // numbers are typed with the line editor
  session.Type("-2\r1\r-1.5\r1.5\r40\r4\r");
  ASSERT_TRUE(session.WaitFor(kEnterPictures, kWait));
  ASSERT_TRUE(session.WaitFor("\u2580", kWait));
  EXPECT_FALSE(LineEditing(session.Settings()));  // keys are polled while painting
  session.Drain(300);
  session.Type("C");  // only a lowercase c ends the run
  session.Drain(300);
  EXPECT_TRUE(session.Running());
  session.Type("c");
  EXPECT_EQ(session.WaitForExit(kWait), 0);

  const std::string& out = session.Output();
  const std::size_t pictures = out.find(kEnterPictures);
  const std::size_t back = out.rfind(kLeavePictures);
  ASSERT_NE(back, std::string::npos);
  EXPECT_LT(pictures, back);
  EXPECT_LT(out.rfind("\u2580"), back);
  EXPECT_NE(out.find("\x1b[?25h", pictures), std::string::npos);  // cursor shown again
  EXPECT_NE(out.find(" Mandelbrot set at X = -2 to 1\r\n", back), std::string::npos);
  // The echoed answers are in the dialogue, before the picture.
  EXPECT_LT(out.find("-1.5\r\n"), pictures);
  EXPECT_EQ(session.Settings().c_lflag, session.StartSettings().c_lflag);
  EXPECT_EQ(session.Settings().c_iflag, session.StartSettings().c_iflag);
  EXPECT_TRUE(std::filesystem::exists(picture_));
}

TEST_P(TerminalTest, CtrlCWhilePaintingSavesThePictureAndPutsTheTerminalBack) {
  TerminalSession session(GetParam(), {"TERM=xterm-256color", "NODRA_DISPLAY=symbols",
                                       "NODRA_PICTURE=" + picture_.string()});
  ASSERT_TRUE(StartLongPainting(session));
  session.Drain(1000);  // some columns painted: a picture to save
  session.Type("\x03");
  EXPECT_EQ(session.WaitForExit(kWait * 3), 128 + 2);
  const std::string& out = session.Output();
  EXPECT_LT(out.find(kEnterPictures), out.rfind(kLeavePictures));
  EXPECT_EQ(out.find("Interations =", out.rfind(kLeavePictures)), std::string::npos);  // no report
  EXPECT_EQ(session.Settings().c_lflag, session.StartSettings().c_lflag);
  const PngImage png = ReadPngFile(picture_.string());
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 1024);
  EXPECT_EQ(png.height, 768);
}

// Signals that end the program by default give the terminal back first:
// the alternate screen left, the terminal's own modes back.
TEST_P(TerminalTest, EndingSignalsWhilePaintingPutTheTerminalBack) {
  for (int signal_number : {SIGUSR1, SIGALRM, SIGVTALRM, SIGXCPU, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal_number));
    TerminalSession session(GetParam(), {"TERM=xterm-256color", "NODRA_DISPLAY=symbols"});
    ASSERT_TRUE(StartLongPainting(session));
    session.Drain(200);
    EXPECT_FALSE(LineEditing(session.Settings()));
    kill(session.Pid(), signal_number);
    EXPECT_EQ(session.WaitForExit(kWait), 128 + signal_number);
    const std::string& out = session.Output();
    EXPECT_LT(out.find(kEnterPictures), out.rfind(kLeavePictures));
    EXPECT_EQ(session.Settings().c_lflag, session.StartSettings().c_lflag);
    EXPECT_EQ(session.Settings().c_iflag, session.StartSettings().c_iflag);
  }
}

// CPU time the program has used, in milliseconds.
long CpuMilliseconds(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (file == nullptr) return -1;
  char text[1024] = {};
  const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  // The fields after the command name (which ends with ')'): utime and
  // stime are the 12th and 13th of them.
  const std::string stat(text, length);
  std::size_t at = stat.rfind(')');
  long ticks = 0;
  for (int field = 0; field < 13 && at != std::string::npos; ++field) {
    at = stat.find(' ', at + 1);
    if (field >= 11 && at != std::string::npos)
      ticks += std::strtol(stat.c_str() + at + 1, nullptr, 10);
  }
  return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// S suspends the painting, and the workers that count ahead pause with it:
// the program uses (almost) no time until S again.
TEST_P(TerminalTest, SuspendedPaintingCountsNothing) {
  TerminalSession session(GetParam(),
                          {"TERM=xterm-256color", "NODRA_DISPLAY=symbols", "NODRA_THREADS=4"});
  ASSERT_TRUE(StartLongPainting(session));
  session.Drain(300);
  session.Type("S");
  // The columns begun before S are finished, then nothing more is counted:
  // the time used comes to rest (slow builds take longer to get there).
  bool at_rest = false;
  long before = CpuMilliseconds(session.Pid());
  for (int look = 0; look < 60 && !at_rest; ++look) {
    session.Drain(300);
    const long after = CpuMilliseconds(session.Pid());
    ASSERT_GE(after, 0);
    // Four busy workers would use some 1200 ms in that time.
    at_rest = after - before < 60;
    before = after;
  }
  EXPECT_TRUE(at_rest);
  EXPECT_TRUE(session.Running());
  session.Type("SE");
  EXPECT_EQ(session.WaitForExit(kWait), 0);
  EXPECT_NE(session.Output().find("Interations = 32767", session.Output().rfind(kLeavePictures)),
            std::string::npos);
}

// The test plays the terminal: it answers the program's queries.
TEST_P(TerminalTest, DisplayIsChosenFromTheTerminalsAnswers) {
  struct Case {
    const char* name;
    std::string answer;   // to the first queries
    std::string second;   // to the colour register request, if one comes
    std::string picture;  // what the picture must be drawn with
  };
  const Case cases[] = {
      {"sixel", "\x1b[?1;0;16S\x1b[?62;4;22c", "\x1b[?1;0;256S\x1b[?62;4;22c", "\x1bP0;1;0q"},
      {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", "", "\x1b_Ga=T,f=100"},
      {"symbols", "\x1b[?62;22c", "", "\u2580"},
      {"no answer", "", "", "\u2580"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalSession session(GetParam(), {"TERM=xterm"});
    ASSERT_TRUE(session.WaitFor("\x1b[c", kWait));  // the queries end with device attributes
    // A key typed while the terminal answers belongs to the dialogue.
    session.Type("C" + c.answer);
    if (!c.second.empty()) {
      ASSERT_TRUE(session.WaitFor("\x1b[?1;3;256S", kWait));
      session.Type(c.second);
    }
    ASSERT_TRUE(session.WaitFor(" Enter : C", kWait));
    session.Type("M-2\r1\r-1\r1\r20\r4\r");
    ASSERT_TRUE(session.WaitFor(c.picture, kWait));
    session.Drain(100);
    session.Type("c");
    EXPECT_EQ(session.WaitForExit(kWait), 0);
    if (c.name == std::string("sixel")) {
      // The raised register count goes back to the terminal's default.
      EXPECT_NE(session.Output().find("\x1b[?1;2S"), std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, TerminalTest, ::testing::Values(NODRA_PATH, NODRA87_PATH),
                         [](const auto& p) {
                           return std::string(p.param).find("nodra87") != std::string::npos
                                      ? "nodra87"
                                      : "nodra";
                         });

}  // namespace
}  // namespace nodra_test
