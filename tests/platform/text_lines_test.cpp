// Lines of a text in any of the three line-end conventions, fed whole or in
// pieces.
#include "platform/system/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string text;
  Lines lines;
};

TEST(TextLines, EveryLineEndReadsAlike) {
  const TextLineSplitter::Options plain{};
  // CR LF counts as one end, any other CR or LF as one each. "a\n\n\r\r\n\rb" thus has five ends:
  // the first closes "a", the other four close empty lines, and "b" comes out with no end.
  const SplitCase cases[] = {
      {"LF", "a\nb\nc\n", {"a", "b", "c"}},
      {"CR LF", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
      {"CR alone", "a\rb\rc\r", {"a", "b", "c"}},
      {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"no end on the last line", "a\nb", {"a", "b"}},
      {"empty lines kept", "a\n\n\r\r\n\rb", {"a", "", "", "", "", "b"}},
      {"CR CR LF is a line and an empty one", "a\r\r\n", {"a", ""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"nothing", "", {}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitTextLines(c.text, plain), c.lines) << c.name;
}

// Sizes 1, 2, 3 and 6 part the CR from the LF after "first"; a splitter that forgot the CR between
// Feed calls would add an empty line there.
TEST(TextLines, PiecesOfAnySizeGiveTheSameLines) {
  const std::string text = "first\r\nsecond\rthird\n\r\nfifth\r";
  const Lines whole = SplitTextLines(text, {});
  for (std::size_t size = 1; size <= text.size(); ++size) {
    TextLineSplitter splitter({});
    Lines lines;
    for (std::size_t at = 0; at < text.size(); at += size)
      splitter.Feed(std::string_view(text).substr(at, size), lines);
    splitter.Finish(lines);
    EXPECT_EQ(lines, whole) << "pieces of " << size;
  }
}

TEST(TextLines, LongLinesAreCutCtrlZEndsAndNulIsNoticed) {
  // Lines are cut to 4 characters and Ctrl-Z ends the text. The "efg" of "abcdefg" is dropped, not
  // carried over into a line of its own.
  const TextLineSplitter::Options pc{4, true};
  EXPECT_EQ(SplitTextLines("abcdefg\r\nxy\n", pc), (Lines{"abcd", "xy"}));
  TextLineSplitter splitter(pc);
  Lines lines;
  // The literal is split after \x1a because the hex escape would take the 5 as another digit. "3
  // 4" has no line end but must still come out.
  splitter.Feed(
      "1 2\n3 4\x1a"
      "5 6\n",
      lines);
  splitter.Finish(lines);
  EXPECT_EQ(lines, (Lines{"1 2", "3 4"}));
  EXPECT_TRUE(splitter.Ended());
  EXPECT_FALSE(splitter.HeldNul());
  // Ctrl-Z is an ordinary character unless asked for; a NUL is kept and
  // noticed, one after the end is not.
  EXPECT_EQ(SplitTextLines("a\x1a"
                           "b",
                           {}),
            (Lines{"a\x1a"
                   "b"}));
  TextLineSplitter nul(pc);
  // The explicit length keeps the bytes after the NUL in the string.
  nul.Feed(std::string("a\0b\n", 4), lines);
  EXPECT_TRUE(nul.HeldNul());
  TextLineSplitter late(pc);
  late.Feed(std::string("a\x1a\0", 3), lines);
  EXPECT_FALSE(late.HeldNul());
}

}  // namespace
}  // namespace platform
