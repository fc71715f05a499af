// Key-by-key reading: what each program's terminal modes keep and drop.
#include "platform/text/raw_mode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

termios Cooked() {
  termios t{};
  t.c_iflag = ICRNL | IXON | BRKINT;
  t.c_oflag = OPOST | ONLCR;
  t.c_lflag = ECHO | ECHONL | ICANON | IEXTEN | ISIG;
  t.c_cflag = CS7 | PARENB;
  return t;
}

TEST(RawMode, EveryProgramReadsKeyByKeyWithoutEchoAndKeepsItsSignals) {
  for (const bool whole : {false, true}) {
    for (const cc_t min : {cc_t{0}, cc_t{1}}) {
      const termios t = KeyByKeyModes(Cooked(), whole, min);
      EXPECT_EQ(t.c_lflag & (ECHO | ICANON | IEXTEN), 0u) << whole;
      EXPECT_NE(t.c_lflag & ISIG, 0u) << whole;
      EXPECT_EQ(t.c_cc[VMIN], min);
      EXPECT_EQ(t.c_cc[VTIME], 0);
    }
  }
}

TEST(RawMode, OnlyTheFullScreenTakesBytesAsTypedAndWritesItsOwnLineEnds) {
  const termios lines = KeyByKeyModes(Cooked(), false);
  EXPECT_NE(lines.c_iflag & ICRNL, 0u);  // Enter still reads as a line end
  EXPECT_NE(lines.c_oflag & OPOST, 0u);  // "\n" still starts a new line
  EXPECT_EQ(lines.c_cflag, static_cast<tcflag_t>(CS7 | PARENB));

  const termios screen = KeyByKeyModes(Cooked(), true);
  EXPECT_EQ(screen.c_iflag & (ICRNL | IXON | BRKINT), 0u);
  EXPECT_EQ(screen.c_oflag & OPOST, 0u);
  EXPECT_EQ(screen.c_lflag & ECHONL, 0u);
  EXPECT_EQ(screen.c_cflag & (CSIZE | PARENB), static_cast<tcflag_t>(CS8));
}

}  // namespace
}  // namespace platform
