/*
 * Runs tables of texts through ParseReal and ParseWholeNumber, and a few strings through the two
 * space strippers. Each table row holds a text, whether it is accepted and the number expected,
 * and one parameterised test per parser checks all its rows. The output variables are filled with
 * marker values before each call, which shows what a refusal does to them: ParseReal sets zero,
 * ParseWholeNumber leaves the old value.
 */
#include "platform/text/number_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "support/case_name.h"

namespace platform {
namespace {

// For a refused text, value is still checked and must be 0.0.
struct RealCase {
  const char* text;
  bool ok;
  double value;
};

class ParseRealTable : public testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTable, AcceptsOrRefuses) {
  const RealCase& c = GetParam();
  // Both outputs start out wrong, ok as the opposite of what is expected, so a call that forgets
  // to write either one fails.
  double value = -99.0;
  bool ok = !c.ok;
  ParseReal(c.text, value, ok);
  EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
  // Compared exactly, without a tolerance, so the parser must give the same double as the
  // compiler's literal. Zero of either sign passes, as -0.0 == 0.0.
  EXPECT_EQ(value, c.value) << '"' << c.text << '"';
}

// Blanks are dropped even between digits, so "1 2" is 12, and a lone point counts as zero.
// "-0.000001e-330" is -1e-336, below the smallest double, and so reads as zero rather than being
// refused.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseRealTable,
    testing::Values(RealCase{".5", true, 0.5}, RealCase{"-.5", true, -0.5},
                    RealCase{"+.5", true, 0.5}, RealCase{"1 2", true, 12.0},
                    RealCase{"  -3.25  ", true, -3.25}, RealCase{"1e3", true, 1000.0},
                    RealCase{"1E3", true, 1000.0}, RealCase{"2.5e-3", true, 0.0025},
                    RealCase{"-7E+2", true, -700.0}, RealCase{"+4", true, 4.0},
                    RealCase{"5.", true, 5.0}, RealCase{".", true, 0.0}, RealCase{"-0", true, 0.0},
                    RealCase{"007.50", true, 7.5}, RealCase{".5e1", true, 5.0},
                    RealCase{"0.1", true, 0.1}, RealCase{"1.7976931348623157e308", true, DBL_MAX},
                    RealCase{"4.9406564584124654e-324", true, 4.9406564584124654e-324},
                    // Too small for a double reads as zero.
                    RealCase{"1e-400", true, 0.0}, RealCase{"-0.000001e-330", true, 0.0},
                    RealCase{"123456789012345678901234567890", true, 1.2345678901234568e29}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

// The range is judged on the whole number, not the exponent alone: "0.00000000001e320" is 1e309
// and too large. A tab is not a blank here, so "1\t" is refused.
INSTANTIATE_TEST_SUITE_P(
    Refused, ParseRealTable,
    testing::Values(
        RealCase{"1.2.3", false, 0.0}, RealCase{"2x", false, 0.0}, RealCase{"--2", false, 0.0},
        RealCase{"", false, 0.0}, RealCase{"   ", false, 0.0}, RealCase{"-", false, 0.0},
        RealCase{"+", false, 0.0}, RealCase{"e5", false, 0.0}, RealCase{"1e", false, 0.0},
        RealCase{"1e+", false, 0.0}, RealCase{"1e2.5", false, 0.0}, RealCase{"..5", false, 0.0},
        RealCase{"-+1", false, 0.0}, RealCase{"1,5", false, 0.0}, RealCase{"0x10", false, 0.0},
        RealCase{"inf", false, 0.0}, RealCase{"nan", false, 0.0}, RealCase{"1\t", false, 0.0},
        // Beyond the range of a double.
        RealCase{"1e309", false, 0.0}, RealCase{"-1.8e308", false, 0.0},
        RealCase{"1e99999999999999999999", false, 0.0}, RealCase{"0.00000000001e320", false, 0.0}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

// For a refused text, value is not used; the test expects the caller's number to be unchanged.
struct WholeCase {
  const char* text;
  bool ok;
  int value;
};

class ParseWholeTable : public testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTable, SixteenBitRangeOnly) {
  const WholeCase& c = GetParam();
  // A marker that no row expects as its result, so a refusal that writes to value shows up.
  int value = 777;
  EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << '"' << c.text << '"';
  EXPECT_EQ(value, c.ok ? c.value : 777) << '"' << c.text << '"';
}

// Both ends of the 16-bit range are tried with their neighbours. 65537 would wrap to 1 if cut to
// 16 bits, and the twenty nines overflow even 64 bits. Unlike ParseReal, blanks around the number
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseWholeTable,
    testing::Values(WholeCase{"12", true, 12}, WholeCase{"-12", true, -12},
                    WholeCase{"+12", true, 12}, WholeCase{"0", true, 0},
                    WholeCase{"0032767", true, 32767}, WholeCase{"32767", true, 32767},
                    WholeCase{"-32768", true, -32768}, WholeCase{"32768", false, 0},
                    WholeCase{"-32769", false, 0}, WholeCase{"65537", false, 0},
                    WholeCase{"99999999999999999999", false, 0}, WholeCase{"", false, 0},
                    WholeCase{"-", false, 0}, WholeCase{"1.0", false, 0},
                    WholeCase{"1e3", false, 0}, WholeCase{" 5", false, 0},
                    WholeCase{"5 ", false, 0}, WholeCase{"--5", false, 0}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.text); });

TEST(StripSpaces, RemovesEveryBlankOrOnlyTheLeadingOnes) {
  std::string text = "  1 2  3 ";
  StripSpaces(text);
  EXPECT_EQ(text, "123");

  // Only the blanks before the first other character go; the inner and trailing ones stay.
  text = "   a b ";
  StripLeadingSpaces(text);
  EXPECT_EQ(text, "a b ");

  // With nothing but blanks there is no character to stop at, and the result must be empty.
  text = "    ";
  StripLeadingSpaces(text);
  EXPECT_EQ(text, "");

  text = "";
  StripSpaces(text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace platform
