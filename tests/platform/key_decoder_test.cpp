/*
 * Feeds raw terminal bytes to KeyDecoder and compares the key codes that come out, where a plain
 * key is one code and an extended key is a 0 followed by its scan code. The table from Cases()
 * drives the main test, which runs each row through a fresh decoder twice, once as a single read
 * and once byte by byte. The other tests keep a decoder alive and look at it between feeds, since
 * it holds back bytes that may still grow into a sequence. Timeout() settles such bytes, so the
 * helpers call it after the last Feed and before draining.
 */
#include "platform/text/key_decoder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/text/pc_keys.h"

namespace platform {
namespace {

using namespace key;

// Takes only codes that are already complete. It does not call Timeout(), so a held-back Esc stays
// in the decoder, and the caller can go on using the same decoder afterwards.
std::vector<int> Drain(KeyDecoder& decoder) {
  std::vector<int> codes;
  while (decoder.HasCode()) codes.push_back(decoder.NextCode());
  return codes;
}

// Feeds the bytes as one read, then lets the Esc timeout pass.
std::vector<int> DecodeWhole(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  // Without this a trailing Esc would stay pending: "\x1b" gives kEsc only once the timeout has
  // passed.
  decoder.Timeout();
  return Drain(decoder);
}

// The same bytes arriving one read per byte (a slow link); the result must
// not depend on how the terminal's bytes were split.
std::vector<int> DecodeBytewise(std::string_view bytes) {
  KeyDecoder decoder;
  // The cast keeps bytes above 0x7F, such as 0xC3, from turning negative where char is signed. No
  // timeout falls between the bytes, so a sequence may not break apart here.
  for (char ch : bytes) decoder.Feed(static_cast<std::uint8_t>(ch));
  decoder.Timeout();
  return Drain(decoder);
}

struct Case {
  const char* what;
  // A std::string rather than a C string, because one row holds a NUL and needs its explicit
  // length of 3.
  std::string bytes;
  // An empty list means that the bytes must be swallowed without giving any code.
  std::vector<int> codes;
};

// The 0 tells the reader that the next code is a scan code and not a character.
std::vector<int> Ext(int scan) {
  return {0, scan};
}

// Unfinished input has two outcomes at the timeout: "\x1b[" counts as two typed keys, while the
// longer "\x1b[1;5" is dropped whole. Dropped sequences must still be consumed up to their final
// byte: after 100 digits and "~" only the "z" remains. Some literals are split before an "a"
// because a hex escape takes in every hex digit that follows it, so "\xc3a" would be read as one
// escape.
std::vector<Case> Cases() {
  return {
      // Ordinary keys.
      {"letters", "aZ5 ", {'a', 'Z', '5', ' '}},
      {"Enter as CR", "\r", {kEnter}},
      {"Enter as LF", "\n", {kEnter}},
      {"Backspace as DEL", "\x7f", {kBackspace}},
      {"Backspace as BS", "\x08", {kBackspace}},
      {"Tab and Ctrl keys pass", "\t\x01\x1a", {9, 1, 26}},
      {"NUL is dropped", std::string("a\0b", 3), {'a', 'b'}},
      {"lone Esc after the timeout", "\x1b", {kEsc}},
      {"Esc twice", "\x1b\x1b", {kEsc, kEsc}},
      {"Esc then a letter at once", "\x1bq", {kEsc, 'q'}},
      {"Esc then Enter at once", "\x1b\r", {kEsc, kEnter}},
      {"Esc then [ typed", "\x1b[", {kEsc, '['}},
      {"Esc then O typed", "\x1bO", {kEsc, 'O'}},
      {"Esc [ then Enter", "\x1b[\r", {kEsc, '[', kEnter}},
      // xterm, normal cursor mode and application mode.
      {"xterm Up", "\x1b[A", Ext(kUp)},
      {"xterm Down", "\x1b[B", Ext(kDown)},
      {"xterm Right", "\x1b[C", Ext(kRight)},
      {"xterm Left", "\x1b[D", Ext(kLeft)},
      {"xterm Home", "\x1b[H", Ext(kHome)},
      {"xterm End", "\x1b[F", Ext(kEnd)},
      {"xterm app Up", "\x1bOA", Ext(kUp)},
      {"xterm app Left", "\x1bOD", Ext(kLeft)},
      {"xterm app Home", "\x1bOH", Ext(kHome)},
      {"xterm app End", "\x1bOF", Ext(kEnd)},
      {"xterm F1", "\x1bOP", Ext(kF1)},
      {"xterm F2", "\x1bOQ", Ext(kF2)},
      {"xterm F3", "\x1bOR", Ext(kF3)},
      {"xterm F4", "\x1bOS", Ext(kF4)},
      {"F5", "\x1b[15~", Ext(kF5)},
      {"F6", "\x1b[17~", Ext(kF6)},
      {"F7", "\x1b[18~", Ext(kF7)},
      {"F8", "\x1b[19~", Ext(kF8)},
      {"F9", "\x1b[20~", Ext(kF9)},
      {"F10", "\x1b[21~", Ext(kF10)},
      {"Ins", "\x1b[2~", Ext(kIns)},
      {"Del", "\x1b[3~", Ext(kDel)},
      {"PgUp", "\x1b[5~", Ext(kPgUp)},
      {"PgDn", "\x1b[6~", Ext(kPgDn)},
      {"Shift+Tab", "\x1b[Z", Ext(kShiftTab)},
      // xterm modifiers are dropped.
      {"Ctrl+Up", "\x1b[1;5A", Ext(kUp)},
      {"Shift+End", "\x1b[1;2F", Ext(kEnd)},
      {"Shift+F1", "\x1b[1;2P", Ext(kF1)},
      {"Ctrl+F4", "\x1b[1;5S", Ext(kF4)},
      {"old xterm Ctrl+F1", "\x1bO5P", Ext(kF1)},
      {"Alt+PgDn", "\x1b[6;3~", Ext(kPgDn)},
      {"Ctrl+F10", "\x1b[21;5~", Ext(kF10)},
      {"Ctrl+Del", "\x1b[3;5~", Ext(kDel)},
      // tmux/screen and the Linux console (VT220 Home/End).
      {"VT220 Home", "\x1b[1~", Ext(kHome)},
      {"VT220 End", "\x1b[4~", Ext(kEnd)},
      {"Linux F1", "\x1b[[A", Ext(kF1)},
      {"Linux F2", "\x1b[[B", Ext(kF2)},
      {"Linux F3", "\x1b[[C", Ext(kF3)},
      {"Linux F4", "\x1b[[D", Ext(kF4)},
      {"Linux F5", "\x1b[[E", Ext(kF5)},
      // rxvt.
      {"rxvt Home", "\x1b[7~", Ext(kHome)},
      {"rxvt End", "\x1b[8~", Ext(kEnd)},
      {"rxvt F1", "\x1b[11~", Ext(kF1)},
      {"rxvt F2", "\x1b[12~", Ext(kF2)},
      {"rxvt F3", "\x1b[13~", Ext(kF3)},
      {"rxvt F4", "\x1b[14~", Ext(kF4)},
      {"rxvt Shift+Up", "\x1b[a", Ext(kUp)},
      {"rxvt Shift+Left", "\x1b[d", Ext(kLeft)},
      {"rxvt Ctrl+Down", "\x1bOb", Ext(kDown)},
      {"rxvt Ctrl+Right", "\x1bOc", Ext(kRight)},
      {"rxvt Ctrl+PgUp", "\x1b[5^", Ext(kPgUp)},
      {"rxvt Shift+Home", "\x1b[7$", Ext(kHome)},
      {"rxvt Ctrl+Shift+Ins", "\x1b[2@", Ext(kIns)},
      {"rxvt Ctrl+F3", "\x1b[13^", Ext(kF3)},
      // Keypad in application mode.
      {"keypad Enter", "\x1bOM", {kEnter}},
      {"keypad digits", "\x1bOp\x1bOy", {'0', '9'}},
      {"keypad minus", "\x1bOm", {'-'}},
      // Sequences in a row, and keys around them.
      {"keys around a sequence", "a\x1b[Ab", {'a', 0, kUp, 'b'}},
      {"two sequences", "\x1b[B\x1b[21~", {0, kDown, 0, kF10}},
      {"Esc then a sequence", "\x1b\x1b[A", {kEsc, 0, kUp}},
      // Keys the PC does not have, and junk, are dropped cleanly.
      {"F11", "\x1b[23~", {}},
      {"F12 then a", "\x1b[24~a", {'a'}},
      {"keypad 5", "\x1b[E", {}},
      {"Linux keypad 5", "\x1b[G", {}},
      {"focus in", "\x1b[I", {}},
      {"SGR mouse report", "\x1b[<0;12;4M", {}},
      {"modifyOtherKeys Ctrl+Enter", "\x1b[27;5;13~", {}},
      {"unknown CSI then x", "\x1b[99~x", {'x'}},
      {"Linux form broken by Enter", "\x1b[[\r", {kEnter}},
      {"CSI broken by Esc", "\x1b[1;\x1b[B", {0, kDown}},
      {"over-long sequence swallowed", "\x1b[" + std::string(100, '1') + "~z", {'z'}},
      {"unfinished sequence at the timeout", "\x1b[1;5", {}},
      // Terminal answers that come late are no keys.
      {"window size report", "\x1b[4;600;800t", {}},
      {"cell size report", "\x1b[6;16;8t", {}},
      {"device attributes", "\x1b[?64;4c", {}},
      {"colour registers", "\x1b[?1;0;256S", {}},
      {"cursor position report", "\x1b[12;40R", {}},
      {"bracketed paste start", "\x1b[200~", {}},
      {"X10 mouse introducer", "\x1b[M", {}},
      // UTF-8: characters of code page 437 give their codes.
      {"e acute", "\xc3\xa9", {0x82}},
      {"pound sign", "\xc2\xa3", {0x9C}},
      {"box corner", "\xe2\x95\x94", {0xC9}},
      {"Greek sigma", "\xce\xa3", {0xE4}},
      {"no-break space", "\xc2\xa0", {0xFF}},
      {"outside code page 437", "\xe2\x82\xac!", {'!'}},
      {"emoji outside", "\xf0\x9f\x98\x80x", {'x'}},
      {"CP437 glyph of a control code", "\xe2\x86\x90\xe2\x99\xaa", {}},
      {"stray continuation",
       "\x80\xbf"
       "a",
       {'a'}},
      {"broken character",
       "\xc3"
       "a",
       {'a'}},
      {"overlong encoding", "\xc0\xaf\xe0\x80\xafz", {'z'}},
      {"truncated at the timeout", "\xe2\x95", {}},
  };
}

TEST(KeyDecoder, DecodesEveryVariant) {
  for (const Case& c : Cases()) {
    // EXPECT rather than ASSERT, so that one failing row does not hide the rows after it; the
    // row's name goes into the message.
    EXPECT_EQ(DecodeWhole(c.bytes), c.codes) << c.what;
    EXPECT_EQ(DecodeBytewise(c.bytes), c.codes) << c.what << " (byte by byte)";
  }
}

TEST(KeyDecoder, EscWaitsForTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed(0x1B);
  // A single Esc may be the key itself or the start of a sequence, so the decoder reports it as
  // partial and gives no code yet.
  EXPECT_TRUE(decoder.Partial());
  EXPECT_FALSE(decoder.HasCode());
  decoder.Feed('[');
  decoder.Feed('A');
  EXPECT_FALSE(decoder.Partial());
  EXPECT_EQ(Drain(decoder), (std::vector<int>{0, kUp}));

  // The same decoder is used again, which also shows that the finished sequence left nothing
  // behind.
  decoder.Feed(0x1B);
  decoder.Timeout();
  EXPECT_FALSE(decoder.Partial());
  EXPECT_EQ(Drain(decoder), (std::vector<int>{kEsc}));
}

TEST(KeyDecoder, SequencesAreHeldBackUntilTheirFinalByte) {
  // Each string can still grow into a known key, as "\x1b[2" can become Ins with "~" or F10 with
  // "1~". Timeout() is not called, so no code may appear.
  for (const char* partial : {"\x1b", "\x1b[", "\x1bO", "\x1b[1", "\x1b[1;5", "\x1b[[", "\x1b[2"}) {
    KeyDecoder decoder;
    decoder.Feed(partial);
    // The + 1 skips the Esc, so a failure message does not send a raw escape byte to the terminal.
    EXPECT_TRUE(decoder.Partial()) << partial + 1;
    EXPECT_FALSE(decoder.HasCode()) << partial + 1;
  }
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsOneKey) {
  KeyDecoder decoder;
  // The cut falls inside the number 21. The decoder has to keep the 2 across the reads to arrive
  // at F10.
  decoder.Feed("\x1b[2");
  EXPECT_TRUE(decoder.Partial());
  EXPECT_FALSE(decoder.HasCode());
  decoder.Feed("1~");
  EXPECT_EQ(Drain(decoder), (std::vector<int>{0, kF10}));
}

TEST(KeyDecoder, TableIsConsistent) {
  // The set holds views and not copies, so the table's bytes must outlive the loop.
  std::set<std::string_view> seen;
  const std::set<int> scan_codes = {kF1,    kF2,  kF3,   kF4,   kF5,  kF6,   kF7,
                                    kF8,    kF9,  kF10,  kHome, kUp,  kPgUp, kLeft,
                                    kRight, kEnd, kDown, kPgDn, kIns, kDel,  kShiftTab};
  for (const KeySequence& entry : KeySequenceTable()) {
    EXPECT_TRUE(seen.insert(entry.bytes).second) << "duplicate row";
    // The shortest sequences are Esc, an introducer and one more byte; two bytes such as "\x1b["
    // must stay free for typed keys. ASSERT stops the test before an empty row is indexed.
    ASSERT_GE(entry.bytes.size(), 3u);
    EXPECT_EQ(entry.bytes[0], '\x1b');
    if (entry.extended) {
      EXPECT_TRUE(scan_codes.count(entry.code)) << entry.code;
      EXPECT_EQ(DecodeWhole(entry.bytes), (std::vector<int>{0, entry.code}));
    } else {
      // A plain code of 0 would be taken for the lead of an extended key.
      EXPECT_GT(entry.code, 0);
      EXPECT_EQ(DecodeWhole(entry.bytes), (std::vector<int>{entry.code}));
    }
  }
}

TEST(KeyDecoder, DiscardedCodesAreGone) {
  KeyDecoder decoder;
  decoder.Feed("ab\x1b[A");
  decoder.DiscardCodes();
  EXPECT_FALSE(decoder.HasCode());
  decoder.Feed("c");
  EXPECT_EQ(Drain(decoder), (std::vector<int>{'c'}));

  // Half an extended key taken: its scan code must still follow the 0.
  decoder.Feed("\x1b[Bx");
  // The queue held 0, kDown and 'x'. After the 0 is taken, discarding drops the 'x' but keeps
  // kDown; otherwise the reader would take the next typed key for the scan code.
  EXPECT_EQ(decoder.NextCode(), 0);
  decoder.DiscardCodes();
  EXPECT_EQ(Drain(decoder), (std::vector<int>{kDown}));
}

}  // namespace
}  // namespace platform
