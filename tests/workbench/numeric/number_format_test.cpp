/*
 * Pins down the exact text of a double in two layouts, one 18 columns wide and one 15 columns wide
 * for printing, and how such texts reach the menu. A parameterised table feeds each value to both
 * formatters, so a single row shows where they switch to scientific form at different sizes.
 * Separate cases cover powers of ten and the minimum width. The last test follows numbers into the
 * menu value slots of a toolkit on a headless console, where the padding is gone.
 */
#include "workbench/numeric/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "support/case_name.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

struct FormatCase {
  double x;
  const char* number_text;  // 18 columns
  const char* print_text;   // 15 columns
};

class NumberFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, FixedOrScientificByOrder) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(NumberText(c.x), c.number_text) << c.x;
  EXPECT_EQ(PrintNumberText(c.x), c.print_text) << c.x;
}

// The order is log10 of the magnitude cut towards zero. The wide layout stays fixed for orders -3
// to 6 with 10 minus order decimals: 123.456 has order 2 and gets 8, 0.0005 has order -3 and gets
// 13. The print layout has six decimals in either form and turns scientific from order -2 down, as
// with 0.002. The order is taken before rounding, so 9.99999999996 keeps the 10 decimals of order
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormat,
    testing::Values(
        //          "123456789012345678"    "123456789012345"
        FormatCase{0, "      0.0000000000", "       0.000000"},
        FormatCase{-0.0, "      0.0000000000", "       0.000000"},
        FormatCase{123.456, "      123.45600000", "     123.456000"},
        FormatCase{9999999, "      9999999.0000", " 9999999.000000"},
        FormatCase{12345678, " 1.234567800E+0007", " 1.234568E+0007"},
        FormatCase{-12345678, "-1.234567800E+0007", "-1.234568E+0007"},
        FormatCase{0.05, "     0.05000000000", "       0.050000"},
        FormatCase{0.0005, "   0.0005000000000", " 5.000000E-0004"},
        FormatCase{0.00005, " 5.000000000E-0005", " 5.000000E-0005"},
        FormatCase{0.002, "    0.002000000000", " 2.000000E-0003"},
        FormatCase{0.5, "      0.5000000000", "       0.500000"},
        FormatCase{-2.5, "     -2.5000000000", "      -2.500000"},
        FormatCase{-0.05, "    -0.05000000000", "      -0.050000"},
        FormatCase{654321.5, "      654321.50000", "  654321.500000"},
        // Rounded to nearest in both layouts.
        FormatCase{2.0 / 3.0, "      0.6666666667", "       0.666667"},
        FormatCase{9.99999999996, "     10.0000000000", "      10.000000"},
        FormatCase{98765432149.0, " 9.876543215E+0010", " 9.876543E+0010"},
        FormatCase{-1.23456789e-7, "-1.234567890E-0007", "-1.234568E-0007"},
        // Three-digit exponents are padded to four as well.
        FormatCase{1e100, " 1.000000000E+0100", " 1.000000E+0100"},
        FormatCase{-1e-100, "-1.000000000E-0100", "-1.000000E-0100"},
        FormatCase{DBL_MAX, " 1.797693135E+0308", " 1.797693E+0308"},
        FormatCase{4.9406564584124654e-324, " 4.940656458E-0324", " 4.940656E-0324"}),
    [](const auto& item) { return test_support::CaseName(item.index, item.param.x); });

// Exact powers of ten: the order comes from a logarithm that may land just
// below the whole number, and the layout follows it.
TEST(NumberFormatOrder, PowersOfTenFollowTheLogarithm) {
  // log10 of 1000 computes as 2.9999999999999996: order 2, 8 decimals.
  EXPECT_EQ(NumberText(1000), "     1000.00000000");
  // These two logarithms land on the whole number: orders 2 and 1, hence 8 and 9 decimals.
  EXPECT_EQ(NumberText(100), "      100.00000000");
  EXPECT_EQ(NumberText(10), "      10.000000000");
  // log10 of 0.1 is just above -1: order 0, 10 decimals.
  EXPECT_EQ(NumberText(0.1), "      0.1000000000");
}

// The width is a minimum only. 9999999.99999 rounds up to 10000000.000000 in six decimals, which
// just fills the 15 columns.
TEST(NumberFormatWidth, NeverShorterThanTheField) {
  for (double x : {0.0, 1.0, -1.0, 1e-4, 1.5e-4, 9.9e-5, 999999.9, 1e6, 9999999.99999, 1e7, 1e-300,
                   -1e300, 3.14159}) {
    EXPECT_GE(NumberText(x).size(), 18u) << x;
    EXPECT_GE(PrintNumberText(x).size(), 15u) << x;
  }
}

TEST(MenuValues, NumbersWithoutBlanksAndWholeNumbers) {
  platform::HeadlessBackend backend;
  platform::Console console(backend);
  Toolkit ui(console);

  SetMenuValueNumber(ui, 1, 2.5);
  EXPECT_EQ(ui.MenuValue[1], "2.5000000000");
  SetMenuValueNumber(ui, 2, -12345678);
  EXPECT_EQ(ui.MenuValue[2], "-1.234567800E+0007");
  SetMenuValueNumber(ui, 20, 1e-9);
  EXPECT_EQ(ui.MenuValue[20], "1.000000000E-0009");

  SetMenuValueInteger(ui, 3, 42);
  EXPECT_EQ(ui.MenuValue[3], "42");
  SetMenuValueInteger(ui, 4, -32768);
  EXPECT_EQ(ui.MenuValue[4], "-32768");
  SetMenuValueInteger(ui, 5, 0);
  EXPECT_EQ(ui.MenuValue[5], "0");

  // Slots outside 1..20 do not exist; nothing is written.
  ui.MenuValue[0] = "keep";
  // Slot 0 is a real element of the array, so the marker put there would reveal a stray write.
  SetMenuValueNumber(ui, 0, 1.0);
  SetMenuValueInteger(ui, 21, 1);
  EXPECT_EQ(ui.MenuValue[0], "keep");
}

}  // namespace
}  // namespace velmor
