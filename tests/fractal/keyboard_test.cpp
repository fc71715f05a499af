// nodra's keyboard on a pseudo-terminal: what terminals send for the cursor,
// editing and function keys becomes the PC's extended key codes (through
// the platform's key decoder), answers that are no key are dropped, and a
// key read takes only the bytes of its key: text typed after it stays for
// the number read that follows.

#include "fractal/keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fractal/number_scanner.h"

namespace nodra {
namespace {

class PtyKeyboard : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    close(master_);
    close(slave_);
  }
  // Types the bytes and gives the terminal a moment to pass them on.
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The codes read up to the key q (which is left out).
  static std::vector<int> CodesBeforeQ(Keyboard& keyboard) {
    std::vector<int> codes;
    for (int code = 0; keyboard.ReadCode(code, nullptr) == KeyStatus::kKey && code != 'q';)
      codes.push_back(code);
    return codes;
  }

  int master_ = -1;
  int slave_ = -1;
};

TEST_F(PtyKeyboard, TerminalSequencesBecomeExtendedKeysAndAnswersAreDropped) {
  struct Case {
    const char* sequence;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"\x1b[A", {0, 72}},
      {"\x1b[B", {0, 80}},
      {"\x1b[C", {0, 77}},
      {"\x1b[D", {0, 75}},
      {"\x1bOA", {0, 72}},
      {"\x1bOD", {0, 75}},
      {"\x1b[H", {0, 71}},
      {"\x1b[F", {0, 79}},
      {"\x1b[1~", {0, 71}},
      {"\x1b[4~", {0, 79}},
      {"\x1b[2~", {0, 82}},
      {"\x1b[3~", {0, 83}},
      {"\x1b[5~", {0, 73}},
      {"\x1b[6~", {0, 81}},
      {"\x1bOP", {0, 59}},
      {"\x1bOS", {0, 62}},
      {"\x1b[15~", {0, 63}},
      {"\x1b[17~", {0, 64}},
      {"\x1b[21~", {0, 68}},
      {"\x1b[[A", {0, 59}},
      {"\x1b[[E", {0, 63}},
      {"\x1b[1;5C", {0, 77}},
      {"\x1b[3;2~", {0, 83}},
      {"\x1b[Z", {0, 15}},
      // F11 and F12 are no keys of the PC keyboard the program knows: dropped
      // (every key read of nodra ignores them either way).
      {"\x1b[23~", {}},
      {"\x1b[24~", {}},
      // Terminal answers that come late, and keys the PC keyboard lacks.
      {"\x1b[?64;4c", {}},
      {"\x1b[?1;0;256S", {}},
      {"\x1b[4;600;800t", {}},
      {"\x1b[99~", {}},
      {"\x1b[200~", {}},
      {"\x1b[M", {}},
      // The keypad's application mode (which nodra never sets) sends its
      // digits as SS3 sequences: they are the digits.
      {"\x1bOx", {'8'}},
      // Ordinary keys are their characters; a lone Escape is Escape.
      {"C7e", {'C', '7', 'e'}},
      {"\x1b", {27}},
      {"\x1b\x1b[B", {27, 0, 80}},
  };
  InputStream input(slave_);
  Keyboard keyboard(input);
  for (const Case& c : cases) {
    Type(std::string(c.sequence) + "q");
    EXPECT_EQ(CodesBeforeQ(keyboard), c.codes) << c.sequence + 1;
  }
}

TEST_F(PtyKeyboard, AKeyTakesOnlyItsOwnBytes) {
  struct Case {
    const char* typed;
    int key;
    double number;  // what the number read after the key finds
  };
  const Case cases[] = {
      {"M-2\n", 'M', -2},
      {"\x1b"
       "1.5\n",
       27, 1.5},              // Escape, then text that starts no sequence
      {"\x1b[C42\n", 0, 42},  // the right arrow's 0; its scan code is a key too
      {"\xc3\xa9"
       "7\n",
       0x82, 7},  // a UTF-8 character is one key
  };
  for (const Case& c : cases) {
    InputStream input(slave_);
    Keyboard keyboard(input);
    Type(c.typed);
    int code = -1;
    ASSERT_EQ(keyboard.ReadCode(code, nullptr), KeyStatus::kKey);
    EXPECT_EQ(code, c.key) << c.typed;
    if (code == 0) {
      ASSERT_EQ(keyboard.ReadCode(code, nullptr), KeyStatus::kKey);
    }
    double value = 0;
    EXPECT_EQ(ScanReal(input, value), ScanStatus::kNumber) << c.typed;
    EXPECT_EQ(value, c.number) << c.typed;
  }
}

TEST_F(PtyKeyboard, TheTerminalIsRawOnlyWhileAKeyIsAwaited) {
  termios before{};
  ASSERT_EQ(tcgetattr(slave_, &before), 0);
  InputStream input(slave_);
  {
    Keyboard keyboard(input);
    keyboard.PrepareForKey();
    termios waiting{};
    tcgetattr(slave_, &waiting);
    EXPECT_EQ(waiting.c_lflag & (ICANON | ECHO), 0u);
    Type("x");
    int code = 0;
    ASSERT_EQ(keyboard.ReadCode(code, nullptr), KeyStatus::kKey);
    termios after{};
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    keyboard.HoldRaw(true);
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag & ICANON, 0u);
  }
  termios end{};
  tcgetattr(slave_, &end);
  EXPECT_EQ(end.c_lflag, before.c_lflag);
}

}  // namespace
}  // namespace nodra
