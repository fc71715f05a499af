// What terminals send for the cursor, editing and function keys becomes the
// PC's extended key codes.

#include "fractal/key_decoder.h"

#include <gtest/gtest.h>

namespace nodra {
namespace {

// An extended key is two codes, 0 and then the scan code. Modifiers are not passed on: "\x1b[1;5C"
// gives 77 just like the plain "\x1b[C".
TEST(KeyDecoderTest, TerminalSequencesBecomeExtendedKeys) {
  struct Case {
    const char* sequence;
    int scan_code;
  };
  const Case cases[] = {
      {"\x1b[A", 72},    {"\x1b[B", 80},   {"\x1b[C", 77},   {"\x1b[D", 75},    {"\x1bOA", 72},
      {"\x1bOD", 75},    {"\x1b[H", 71},   {"\x1b[F", 79},   {"\x1b[1~", 71},   {"\x1b[4~", 79},
      {"\x1b[2~", 82},   {"\x1b[3~", 83},  {"\x1b[5~", 73},  {"\x1b[6~", 81},   {"\x1bOP", 59},
      {"\x1bOS", 62},    {"\x1b[15~", 63}, {"\x1b[17~", 64}, {"\x1b[21~", 68},  {"\x1b[23~", 133},
      {"\x1b[24~", 134}, {"\x1b[[A", 59},  {"\x1b[[E", 63},  {"\x1b[1;5C", 77}, {"\x1b[3;2~", 83},
      {"\x1b[Z", 15},
  };
  for (const Case& c : cases) {
    // The + 1 skips the ESC, so that a failure message does not send a live sequence to the
    // terminal.
    EXPECT_TRUE(EscapeSequenceComplete(c.sequence)) << c.sequence + 1;
    EXPECT_EQ(DecodeEscapeSequence(c.sequence), (std::vector<int>{0, c.scan_code}))
        << c.sequence + 1;
  }
}

// These must still count as complete, with an empty result: complete tells where the sequence
// ends, empty that it stands for no key.
TEST(KeyDecoderTest, SequencesThatAreNoKeyAreDropped) {
  // Terminal answers that come late, and keys the PC keyboard lacks.
  for (const char* sequence : {"\x1b[?64;4c", "\x1b[?1;0;256S", "\x1b[4;600;800t", "\x1b[99~",
                               "\x1b[200~", "\x1bOx", "\x1b[M"}) {
    EXPECT_TRUE(EscapeSequenceComplete(sequence)) << sequence + 1;
    EXPECT_TRUE(DecodeEscapeSequence(sequence).empty()) << sequence + 1;
  }
}

// The second '[' in "\x1b[[" does not end the sequence, since a letter follows it, as in "\x1b[[A"
// above. A lone ESC is incomplete too.
TEST(KeyDecoderTest, SequencesAreCompleteOnlyAtTheirFinalByte) {
  for (const char* partial : {"\x1b", "\x1b[", "\x1bO", "\x1b[1", "\x1b[1;5", "\x1b[["}) {
    EXPECT_FALSE(EscapeSequenceComplete(partial)) << partial + 1;
  }
}

}  // namespace
}  // namespace nodra
