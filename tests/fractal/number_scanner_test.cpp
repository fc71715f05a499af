// Numbers are read as the C library's formatted input reads them: the test
// runs the library's own fscanf on the same text and compares what was
// taken and what value came out.

#include "fractal/number_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace nodra {
namespace {

// What one fscanf call did with a text. Only the field that belongs to the requested conversion
// can be written, and only when converted is 1.
struct LibraryResult {
  int converted;  // fscanf's return value
  double real;
  int integer;
  long consumed;
};

LibraryResult LibraryScan(const std::string& text, bool real) {
  // The -99 stays in the value that fscanf did not write.
  LibraryResult result{0, -99, -99, 0};
  // fmemopen takes a pointer to writable memory, so it is given a copy and not the caller's const
  // text.
  std::string copy = text;
  std::FILE* f = fmemopen(copy.data(), copy.size(), "r");
  result.converted =
      real ? std::fscanf(f, "%lf", &result.real) : std::fscanf(f, "%d", &result.integer);
  // A character that fscanf read and pushed back is not counted: "12abc" read with %d gives 2. The
  // position has to be asked for before fclose.
  result.consumed = std::ftell(f);
  std::fclose(f);
  return result;
}

// How many bytes of text a scan took: the rest is still there to read.
std::size_t Remaining(InputStream& input) {
  std::size_t left = 0;
  unsigned char byte = 0;
  // Counts by emptying the stream, so nothing can be scanned from it afterwards. For "12abc" three
  // bytes are left after the 12, and the caller gets 5 - 3 = 2 bytes taken.
  while (input.Peek(byte) == InputStatus::kByte) {
    input.Take();
    ++left;
  }
  return left;
}

// Checks one text twice, as a real and as a 16-bit integer, each time from a fresh stream because
// Remaining uses the stream up.
void ExpectSameAsLibrary(const std::string& text) {
  SCOPED_TRACE("input \"" + text + "\"");
  {
    const LibraryResult library = LibraryScan(text, true);
    InputStream input(text);
    double value = -99;
    const ScanStatus status = ScanReal(input, value);
    const std::size_t consumed = text.size() - Remaining(input);
    EXPECT_EQ(consumed, static_cast<std::size_t>(library.consumed)) << "real";
    if (library.converted == 1) {
      // A failed ASSERT leaves the whole function, so the value is not compared and the integer
      // half is not run for this text.
      ASSERT_EQ(status, ScanStatus::kNumber);
      // A NaN is unequal even to itself, so EXPECT_EQ could not pass here.
      if (std::isnan(library.real)) {
        EXPECT_TRUE(std::isnan(value));
      } else {
        EXPECT_EQ(value, library.real);
      }
    } else {
      // EOF means that the text ended before anything could be matched, as with "" or "   ". Text
      // such as "abc" converts 0 items instead and must give kNoNumber.
      EXPECT_EQ(status, library.converted == EOF ? ScanStatus::kEnd : ScanStatus::kNoNumber);
      // A scan without a number must leave the caller's variable alone.
      EXPECT_EQ(value, -99);
    }
  }
  {
    const LibraryResult library = LibraryScan(text, false);
    InputStream input(text);
    std::int16_t value = -99;
    const ScanStatus status = ScanInteger(input, value);
    const std::size_t consumed = text.size() - Remaining(input);
    EXPECT_EQ(consumed, static_cast<std::size_t>(library.consumed)) << "integer";
    if (library.converted == 1) {
      ASSERT_EQ(status, ScanStatus::kNumber);
      // Beyond 16 bits the value is held to the range (tested below).
      const long long typed = std::strtoll(text.c_str(), nullptr, 10);
      // strtoll holds a value too large for it to the limit of long long, so the case of thirty
      // digits also falls outside the range and skips the comparison. For 99999 only the status
      // and the bytes taken are compared.
      if (typed >= INT16_MIN && typed <= INT16_MAX) {
        EXPECT_EQ(value, library.integer);
      }
    } else {
      EXPECT_EQ(status, library.converted == EOF ? ScanStatus::kEnd : ScanStatus::kNoNumber);
      EXPECT_EQ(value, -99);
    }
  }
}

TEST(NumberScannerTest, TakesWhatTheLibrarysFormattedInputTakes) {
  const char* cases[] = {
      "1.5",
      "  \n\t -2.25e-3x",
      "-x",
      "-",
      "+",
      "1e",
      "1e+",
      "1e+x",
      "1ex",
      ".5",
      ".",
      "..",
      "+.e1",
      "inf",
      "-infx",
      "infinity",
      "INFINITY",
      "infinit",
      "in",
      "i",
      "nan",
      "NaN(12)x",
      "0x1p3",
      "0x",
      "-0x",
      "0x.",
      "0xg",
      "0x1.8p1",
      "0x1p",
      "0xAbp-2",
      "1.5e3e",
      "00012",
      "-0",
      "1,5",
      "e5",
      "12abc",
      "abc",
      "",
      "   ",
      "\n\n",
      "99999",
      "-40000",
      "0x10",
      "+5",
      "1.9",
      "3.",
      "7.e2",
      "1e400",
      "-1e-400",
      "2147483648",
      "123456789012345678901234567890",
  };
  for (const char* text : cases) ExpectSameAsLibrary(text);
}

TEST(NumberScannerTest, AgreesWithTheLibraryOnRandomText) {
  const std::string alphabet = "0123456789+-.eExXpPaAfFiInNtTy( \n";
  // The standard fixes the sequence of mt19937 for a given seed, and the remainders below use no
  // library distribution, so each run tests the same 4000 texts.
  std::mt19937 random(20240501);
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    // Lengths run from 0 to 8: the empty text occurs too, and 8 is just enough for "infinity".
    const int length = static_cast<int>(random() % 9);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    ExpectSameAsLibrary(text);
  }
}

TEST(NumberScannerTest, IntegersBeyondSixteenBitsAreHeldToTheRange) {
  struct Case {
    const char* text;
    std::int16_t value;
  };
  // Both limits, values beyond them, and one of twenty digits that does not fit in 64 bits either.
  const Case cases[] = {{"32767", 32767},   {"32768", 32767},   {"100000", 32767},
                        {"-32768", -32768}, {"-40000", -32768}, {"99999999999999999999", 32767}};
  for (const Case& c : cases) {
    InputStream input{std::string_view(c.text)};
    std::int16_t value = 0;
    EXPECT_EQ(ScanInteger(input, value), ScanStatus::kNumber);
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberScannerTest, TextThatIsNoNumberStaysForTheNextRead) {
  InputStream input{std::string_view("  7 abc 2.5")};
  double value = 0;
  ASSERT_EQ(ScanReal(input, value), ScanStatus::kNumber);
  EXPECT_EQ(value, 7);
  // The blank before "abc" may be taken, but the letters may not, so a second try fails in the
  // same way and Peek then finds the 'a'.
  EXPECT_EQ(ScanReal(input, value), ScanStatus::kNoNumber);
  EXPECT_EQ(ScanReal(input, value), ScanStatus::kNoNumber);  // still "abc"
  EXPECT_EQ(value, 7);
  unsigned char next = 0;
  ASSERT_EQ(input.Peek(next), InputStatus::kByte);
  EXPECT_EQ(next, 'a');
}

TEST(NumberScannerTest, EndOfInputBeforeANumberIsReportedAsTheEnd) {
  InputStream input{std::string_view(" \n 4")};
  double value = 0;
  EXPECT_EQ(ScanReal(input, value), ScanStatus::kNumber);
  // After the 4 nothing is left. The end is reported again on the next read, whichever type is
  // asked for.
  EXPECT_EQ(ScanReal(input, value), ScanStatus::kEnd);
  std::int16_t count = 0;
  EXPECT_EQ(ScanInteger(input, count), ScanStatus::kEnd);
}

}  // namespace
}  // namespace nodra
