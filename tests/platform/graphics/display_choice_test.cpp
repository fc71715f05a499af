// Choosing the display: the setting, what the terminal announces, what it
// answers; and the terminal's answers picked out of its input.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/graphics/display_factory.h"
#include "platform/graphics/terminal_display.h"
#include "platform/graphics/terminal_probe.h"

namespace platform {
namespace {

TEST(DisplayChoiceTest, SettingNamesTheDisplay) {
  struct Case {
    const char* setting;
    std::optional<DisplayKind> kind;
    // The empty setting, auto and an unknown name all give no kind, so ok alone tells a choice
    // left open from a wrong name.
    bool ok;
  };
  const Case cases[] = {
      {"sixel", DisplayKind::kSixel, true},
      {"KITTY", DisplayKind::kKitty, true},
      {"symbols", DisplayKind::kSymbols, true},
      {"none", DisplayKind::kNone, true},
      {"", std::nullopt, true},
      {"auto", std::nullopt, true},
      {"vga", std::nullopt, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so a parser that leaves ok unwritten fails the
    // case.
    bool ok = !c.ok;
    EXPECT_EQ(ParseDisplayKind(c.setting, ok), c.kind) << c.setting;
    EXPECT_EQ(ok, c.ok) << c.setting;
  }
}

TEST(DisplayChoiceTest, AnnouncementSettlesWhatItCan) {
  struct Case {
    // In order: whether the output is a terminal, TERM, the terminal program's name, whether
    // kitty's window variable is set, whether a multiplexer is in between.
    TerminalAnnouncement announcement;
    // No value means the environment does not decide. The multiplexer flag outweighs the signs of
    // kitty: xterm-kitty gives kKitty without it and nothing with it.
    std::optional<DisplayKind> kind;
  };
  const Case cases[] = {
      {{false, "xterm", "", false, false}, DisplayKind::kNone},  // output is no terminal
      {{true, "", "", false, false}, DisplayKind::kNone},
      {{true, "dumb", "", false, false}, DisplayKind::kNone},
      {{true, "xterm-kitty", "", false, false}, DisplayKind::kKitty},
      {{true, "xterm-256color", "", true, false}, DisplayKind::kKitty},
      {{true, "xterm-256color", "WezTerm", false, false}, DisplayKind::kKitty},
      {{true, "linux", "", false, false}, DisplayKind::kSymbols},
      {{true, "xterm", "", false, false}, std::nullopt},  // ask the terminal
      {{true, "tmux-256color", "tmux", false, true}, std::nullopt},
      // tmux started from kitty keeps its window variable, but kitty's
      // pictures do not pass through tmux.
      {{true, "tmux-256color", "tmux", true, true}, std::nullopt},
      {{true, "xterm-kitty", "", false, true}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindFromAnnouncement(c.announcement), c.kind)
        << c.announcement.term << " " << c.announcement.term_program;
  }
}

TEST(DisplayChoiceTest, MultiplexersAndTheLinuxConsoleAreNotAskedForKitty) {
  struct Case {
    TerminalAnnouncement announcement;
    bool ask;
  };
  // The last row has the same TERM as the first, so the multiplexer flag by itself must be enough
  // to forbid the question.
  const Case cases[] = {
      {{true, "xterm-256color", "", false, false}, true},
      {{true, "linux", "", false, false}, false},
      {{true, "screen.xterm-256color", "", false, true}, false},
      {{true, "xterm-256color", "", false, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MayAskKitty(c.announcement), c.ask) << c.announcement.term;
}

TEST(DisplayChoiceTest, AnnouncementKnowsAMultiplexerByItsVariablesOrTerm) {
  struct Case {
    const char* term;
    const char* tmux;
    const char* sty;
    bool multiplexer;
  };
  const Case cases[] = {
      {"xterm-256color", nullptr, nullptr, false},
      {"xterm-256color", "/tmp/tmux-1000/default,1,0", nullptr, true},
      {"xterm-256color", nullptr, "1234.pts-0.host", true},
      {"screen-256color", nullptr, nullptr, true},
      {"tmux-256color", nullptr, nullptr, true},
  };
  const char* saved[3] = {std::getenv("TERM"), std::getenv("TMUX"), std::getenv("STY")};
  // Copies of the text, because setenv and unsetenv may invalidate what getenv returned. From here
  // on the saved pointers only tell whether a variable was set at all.
  const std::string kept[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                               saved[2] ? saved[2] : ""};
  const char* names[3] = {"TERM", "TMUX", "STY"};
  for (const Case& c : cases) {
    const char* values[3] = {c.term, c.tmux, c.sty};
    for (int i = 0; i < 3; ++i) {
      if (values[i] != nullptr) {
        setenv(names[i], values[i], 1);
      } else {
        // A variable the case leaves out must be removed, or a test run started inside tmux or
        // screen would see its own multiplexer.
        unsetenv(names[i]);
      }
    }
    // An expectation rather than an assertion, so that a failing case still reaches the loop that
    // puts the environment back.
    EXPECT_EQ(AnnouncementFromEnvironment(1).multiplexer, c.multiplexer) << c.term;
  }
  for (int i = 0; i < 3; ++i) {
    // A variable that was unset is removed again, not left behind as an empty one.
    if (saved[i] != nullptr) {
      setenv(names[i], kept[i].c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

TEST(DisplayChoiceTest, AnswersChooseKittyThenSixelThenSymbols) {
  TerminalAnswers answers;
  EXPECT_EQ(KindFromAnswers(answers), DisplayKind::kSymbols);
  answers.sixel = true;
  EXPECT_EQ(KindFromAnswers(answers), DisplayKind::kSixel);
  // The sixel answer is still set here, so this shows that kitty wins when both are supported.
  answers.kitty = true;
  EXPECT_EQ(KindFromAnswers(answers), DisplayKind::kKitty);
}

TEST(TerminalProbeTest, AnswersArePickedOutOfTheInputAndKeysHandedBack) {
  TerminalAnswerParser parser;
  // Three answers (16 colour registers, kitty's OK, the window size) mixed with the keys x, y and
  // cursor up. The attributes answer has not come yet, and it is the one that completes the
  // parser.
  parser.Feed("x\x1b[?1;0;16S\x1b_Gi=31;OK\x1b\\y\x1b[A\x1b[4;600;800t");
  EXPECT_FALSE(parser.Done());
  parser.Feed("\x1b[?62;4;22c");
  EXPECT_TRUE(parser.Done());
  const TerminalAnswers& a = parser.Answers();
  EXPECT_TRUE(a.attributes);
  EXPECT_TRUE(a.sixel);
  EXPECT_TRUE(a.kitty);
  EXPECT_EQ(a.colour_registers, 16);
  // The window answer gives the height before the width: 4;600;800 is 800 wide and 600 high.
  EXPECT_EQ(a.window_pixel_width, 800);
  EXPECT_EQ(a.window_pixel_height, 600);
  // The keys come back in the order typed. Cursor up begins with Escape as the answers do, yet
  // must come through whole.
  EXPECT_EQ(parser.TakeOther(), "xy\x1b[A");
}

TEST(TerminalProbeTest, RefusalsAndOtherAttributesAreNoSupport) {
  TerminalAnswerParser parser;
  // Kitty answers with an error instead of OK, and the register answer has status 3, a failure,
  // where a success has 0. The Escape at the end could be the start of another sequence.
  parser.Feed("\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?1;3;0S\x1b[?64;1;2;6;9;15;22c\x1b");
  EXPECT_TRUE(parser.Done());
  EXPECT_FALSE(parser.Answers().kitty);
  EXPECT_FALSE(parser.Answers().sixel);  // 4 must be a whole attribute, not a digit
  EXPECT_EQ(parser.Answers().colour_registers, 0);
  EXPECT_EQ(parser.TakeOther(), "\x1b");  // a lone Escape key
}

// A display on a pipe: what it sends is read back.
class PipeDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  // Runs after the test body, so a display local to the test is gone before its descriptor is
  // closed.
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
  }
  // Takes what the display has sent since the last call. The read waits while the pipe is empty,
  // so call it only after something was sent. What is sent between two calls must fit in the pipe,
  // as nothing else drains it.
  std::string Sent() {
    std::string out;
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fds_[0], buffer, sizeof buffer);
      // An error's -1 adds no bytes and, being less than the buffer size, also ends the loop.
      out.append(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
      if (n < static_cast<ssize_t>(sizeof buffer)) break;
    }
    return out;
  }
  int fds_[2];
};

TEST_F(PipeDisplayTest, BeginShowEndUseTheAlternateScreenAndGiveItBack) {
  TerminalDisplayOptions options;
  options.kind = DisplayKind::kSymbols;
  options.fd = fds_[1];
  {
    TerminalDisplay display(options);
    EXPECT_EQ(display.RestoreSequence(), "");
    display.Begin();
    // Alternate screen, cursor hidden, line wrap off, then the attributes reset before the clear,
    // since many terminals clear with the current background colour.
    EXPECT_EQ(Sent(), "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J");
    EXPECT_NE(display.RestoreSequence(), "");
    Framebuffer picture(4, 3, {{0, 0, 0}, {255, 255, 255}});
    picture.Set(1, 0, 1);
    display.Show(picture);
    const std::string frame = Sent();
    EXPECT_NE(frame.find("\x1b[48;2;255;255;255m "), std::string::npos);
    display.End();
    const std::string end = Sent();
    // RestoreSequence is asked after End here, so the match also requires it to be empty again.
    // The first Escape and backslash end a control string still open in the terminal; the
    // alternate screen is left last, so the clear does not touch the normal one.
    EXPECT_EQ(end, display.RestoreSequence() + "\x1b\\\x1b[0m\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l");
  }
}

TEST_F(PipeDisplayTest, EndingASixelDisplayResetsRaisedRegisters) {
  TerminalDisplayOptions options;
  options.kind = DisplayKind::kSixel;
  options.fd = fds_[1];
  options.reset_registers = true;
  TerminalDisplay display(options);
  display.Begin();
  // Drops the opening sequence, so that the next read holds the frame alone.
  Sent();
  display.Show(Framebuffer(320, 200, {{0, 0, 0}}));
  EXPECT_NE(Sent().find("\x1bP0;1;0q\"1;1;"), std::string::npos);
  // The first sequence returns the number of colour registers to the terminal's default;
  // reset_registers asks for it. The rest is the usual ending.
  EXPECT_EQ(display.RestoreSequence(),
            "\x1b[?1;2S\x1b\\\x1b[0m\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l");
  display.End();
  EXPECT_EQ(Sent(), "\x1b[?1;2S\x1b\\\x1b[0m\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l");
}

TEST_F(PipeDisplayTest, ADisplayThatLeavesTheScreenToTheProgramOnlyClearsIt) {
  // A full-screen text program keeps the alternate screen, its cursor and
  // line wrap: the display only hides the cursor and clears the screen.
  TerminalDisplayOptions options;
  options.kind = DisplayKind::kSymbols;
  options.braille = true;
  options.own_screen = false;
  options.fd = fds_[1];
  TerminalDisplay display(options);
  display.Begin();
  EXPECT_EQ(Sent(), "\x1b[?25l\x1b[0m\x1b[2J");
  // Taking the screen back later needs the same bytes as Begin.
  EXPECT_EQ(display.ResumeSequence(), "\x1b[?25l\x1b[0m\x1b[2J");
  Framebuffer picture(4, 8, {{0, 0, 0}, {255, 255, 255}});
  picture.Set(0, 0, 1);
  display.Show(picture);
  // Enlarged to the terminal: the lit pixel fills whole braille cells.
  EXPECT_NE(Sent().find("\u28ff"), std::string::npos);
  // The cursor hidden by Begin is not shown again here: that is left to the program owning the
  // screen.
  EXPECT_EQ(display.RestoreSequence(), "\x1b\\\x1b[0m\x1b[2J");
  display.End();
  EXPECT_EQ(Sent(), "\x1b\\\x1b[0m\x1b[2J");
}

}  // namespace
}  // namespace platform
