// Axis scaling and tick labels: the step rule, the rounded ends, the
// decades of a wide logarithmic axis and the label formats, as tables.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/graphics_device.h"
#include "workbench/plot/axis_arithmetic.h"
#include "workbench/plot/axis_scale.h"
#include "workbench/plot/measure_tick_labels.h"
#include "workbench/plot/tick_labels.h"

namespace velmor {
namespace {

// One row of the scaling table: the data ends and the kind of axis go in, the remaining fields are
// the expected result. The tick count is the number of intervals, one less than the number of
// labels: 0..8 in ones has 8 ticks.
struct AxisCase {
  const char* what;
  double lo, hi;
  bool log;
  double step, min, max;
  int ticks;
  // Also true for a logarithmic axis that is too narrow for decades, such as 100..150.
  bool linear_steps;
  bool math_error;
};

TEST(AxisScaleTest, StepsEndsAndTickCounts) {
  const AxisCase cases[] = {
      {"range 7.3 from 0: one more step", 0, 7.3, false, 1, 0, 8, 8, true, false},
      {"range 7.3 from 1: one more step", 1, 8.3, false, 1, 1, 9, 8, true, false},
      {"range 7.3 off the grid: two more", 0.9, 8.2, false, 1, 0, 9, 9, true, false},
      {"range 2.7: halves", 0, 2.7, false, 0.5, 0, 3, 6, true, false},
      {"range 1.3: fifths", 0, 1.3, false, 0.2, 0, 1.4, 7, true, false},
      {"range 1.7: quarters", 0, 1.7, false, 0.25, 0, 1.75, 7, true, false},
      {"range 4: ones", 0, 4, false, 1, 0, 4, 4, true, false},
      {"range exactly 10: ten ones", 0, 10, false, 1, 0, 10, 10, true, false},
      {"range exactly 1: fifths", 0, 1, false, 0.2, 0, 1, 5, true, false},
      {"range 100: tens", 0, 100, false, 10, 0, 100, 10, true, false},
      {"ends in either order", 7.3, 0, false, 1, 0, 8, 8, true, false},
      {"negative low end", -2.5, 3.7, false, 1, -3, 4, 7, true, false},
      {"below zero only", -8, -1, false, 1, -8, -1, 7, true, false},
      {"zero width", 0, 0, false, 1, -1, 1, 2, true, false},
      {"zero width, logarithmic", 0, 0, true, 1, 0.1, 1, 2, true, false},
      {"logarithmic 3..2000: decades", 3, 2000, true, 1, 1, 10000, 4, false, false},
      {"logarithmic 0.02..0.5: decades", 0.02, 0.5, true, 0.01, 0.01, 1, 2, false, false},
      {"logarithmic 100..150: linear steps", 100, 150, true, 10, 100, 150, 5, true, false},
      {"logarithmic over 0: log10 fails", 0, 100, true, 1e-100, 1e-100, 100, 102, false, true},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that an error raised by one case cannot show up in the next.
    bool math_error = false;
    const AxisScaleResult axis = AxisScale(c.lo, c.hi, c.log, math_error);
    EXPECT_DOUBLE_EQ(axis.step, c.step);
    // The tolerance follows max for both ends, because min is 0 in many rows and would allow no
    // rounding error at all.
    EXPECT_NEAR(axis.min, c.min, 1e-12 * std::fabs(c.max));
    EXPECT_NEAR(axis.max, c.max, 1e-12 * std::fabs(c.max));
    EXPECT_EQ(axis.ticks, c.ticks);
    EXPECT_EQ(axis.linear_steps, c.linear_steps);
    EXPECT_EQ(math_error, c.math_error);
  }
}

TEST(AxisScaleTest, EndsAtOppositeLimitsOfTheDoubleRangeStillEnd) {
  bool math_error = false;
  // The distance between the ends, 3.4e308, is beyond the largest double, about 1.8e308, and
  // overflows to infinity if subtracted directly. The call must still return with a usable step
  // and tick count.
  const AxisScaleResult axis = AxisScale(-1.7e308, 1.7e308, false, math_error);
  EXPECT_GT(axis.step, 1e306);
  EXPECT_GT(axis.ticks, 0);
}

TEST(AxisScaleTest, LabelFormatComesWithTheAxis) {
  struct Case {
    double lo, hi;
    bool log;
    // The width is a minimum: 0..1 in fifths gets 2 columns although 0.2 needs 3, and the text
    // then overruns the field. Decimals of -1 select scientific form.
    int width, decimals;
  } cases[] = {
      {0, 7.3, false, 2, 0},     // 0..8 in ones
      {0, 1, false, 2, 1},       // 0..1 in fifths
      {0, 1.7, false, 4, 2},     // 0..1.75 in quarters
      {-2.5, 3.7, false, 3, 0},  // -3..4: room for the sign
      {3, 2000, true, 13, -1},   // 1..10000 in decades: scientific
      {100, 150, true, 4, 0},    // linear steps of 10
      {0, 2e6, false, 9, -1},    // 0..2000000: scientific
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hi);
    bool math_error = false;
    const AxisScaleResult axis = AxisScale(c.lo, c.hi, c.log, math_error);
    EXPECT_EQ(axis.label_width, c.width);
    EXPECT_EQ(axis.label_decimals, c.decimals);
  }
}

// The sign is ignored and further digits are cut off, not rounded: 250 gives 2 and 5. The powers
// of ten above 1 in the table give 9 and 9 instead of 1 and 0, while 1 itself gives 1 and 0.
TEST(AxisArithmeticTest, LeadingDigits) {
  struct Case {
    double x;
    int d1, d2;
  } cases[] = {
      {0, 0, 0},    {7.3, 7, 3}, {2.7, 2, 7},    {1.7, 1, 7},  {1.3, 1, 3}, {4, 4, 0},
      {1, 1, 0},    {10, 9, 9},  {100, 9, 9},    {1000, 9, 9}, {0.3, 3, 0}, {0.05, 5, 0},
      {-2.7, 2, 7}, {250, 2, 5}, {0.0125, 1, 2}, {99.9, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const auto [d1, d2] = LeadingDigits(c.x);
    EXPECT_EQ(d1, c.d1);
    EXPECT_EQ(d2, c.d2);
  }
}

// Rounds down to a multiple of the step, towards minus infinity: -7.3 with step 2.5 gives -7.5,
// and an exact multiple such as -5 with step 5 stays. The sign of the step does not matter, and a
// step of 0 gives 0.
TEST(AxisArithmeticTest, FloorToStep) {
  struct Case {
    double x, step, floor;
  } cases[] = {
      {7.3, 1, 7}, {7.3, -1, 7},  {0.5, 1, 0}, {0, 1, 0},     {2.5, 0.5, 2.5},
      {3, 0, 0},   {-0.5, 1, -1}, {-2, 1, -2}, {-2.5, 1, -3}, {-7.3, 2.5, -7.5},
      {12, 5, 10}, {-12, 5, -15}, {-5, 5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " step " << c.step);
    EXPECT_NEAR(FloorToStep(c.x, c.step), c.floor, 1e-12);
  }
}

TEST(AxisArithmeticTest, LogarithmsAndNearIntegers) {
  // Zero and negative arguments give -100 instead of a NaN or an infinity. This is why a
  // logarithmic axis over 0 starts at 1e-100 in the scaling table.
  EXPECT_EQ(SafeLog10(0), -100);
  EXPECT_EQ(SafeLog10(-5), -100);
  EXPECT_DOUBLE_EQ(SafeLog10(1000), 3);

  bool math_error = false;
  EXPECT_DOUBLE_EQ(PlotLog10(0.01, math_error), -2);
  EXPECT_FALSE(math_error);
  EXPECT_EQ(PlotLog10(0, math_error), -100);
  EXPECT_TRUE(math_error);
  EXPECT_DOUBLE_EQ(PlotLog10(10, math_error), 1);
  EXPECT_TRUE(math_error);  // never cleared

  // A distance of 1e-6 from the integer is accepted, one of 1e-4 is not.
  EXPECT_TRUE(IsNearInteger(2.999999));
  EXPECT_FALSE(IsNearInteger(2.9999));
  EXPECT_TRUE(IsNearInteger(-3.000001));
  EXPECT_TRUE(IsNearInteger(0));
  EXPECT_FALSE(IsNearInteger(0.5));
}

TEST(TickLabelTest, LabelFormat) {
  struct Case {
    double a, b, s;
    // Leading digits of the data range before the ends were rounded: the axis -3..4 comes from
    // -2.5..3.7, whose range 6.2 gives 6 and 2.
    int d1, d2;
    int width, decimals;
  } cases[] = {
      {0, 8, 1, 7, 3, 2, 0},           {0, 1, 0.2, 1, 0, 2, 1},     {0, 1.75, 0.25, 1, 7, 4, 2},
      {-3, 4, 1, 6, 2, 3, 0},          {1, 10000, 1, 1, 9, 13, -1}, {100, 150, 10, 5, 0, 4, 0},
      {0, 0.0008, 0.0002, 8, 0, 5, 4}, {0, 2e6, 5e5, 2, 0, 9, -1},  {0, 0, 0, 0, 0, 108, -1},
      {-1, 1, 1, 1, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " step " << c.s);
    const LabelFormatResult format = LabelFormat(c.a, c.b, c.s, c.d1, c.d2);
    EXPECT_EQ(format.width, c.width);
    EXPECT_EQ(format.decimals, c.decimals);
  }
}

TEST(TickLabelTest, TickLabelText) {
  // In scientific form the exponent takes six characters, and the mantissa decimals fill what the
  // width leaves: 13 columns give four. At least one decimal is kept, so width 9 yields 10
  // characters. A negative zero prints without its sign.
  struct Case {
    double x;
    int width, decimals;
    const char* text;
  } cases[] = {
      {3, 2, 0, " 3"},
      {-3, 3, 0, " -3"},
      {1.75, 4, 2, "1.75"},
      {0.2, 2, 1, "0.2"},
      {0.5, 5, 2, " 0.50"},
      {-0.0, 2, 0, " 0"},
      {1000, 9, -1, " 1.0E+0003"},
      {1000, 13, -1, " 1.0000E+0003"},
      {-0.00125, 12, -1, "-1.250E-0003"},
      {2.5e6, 9, -1, " 2.5E+0006"},
      {1e-100, 9, -1, " 1.0E-0100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TickLabelText(c.x, c.width, c.decimals), c.text);
  }
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

TEST(MeasureTickLabelsTest, WidestAndTallestLabel) {
  // Extents are in pixels, with characters 8 by 8 at magnification 1: a 13-character decade label
  // is 104 wide. In the last row, adding 1 to 1e20 leaves the double unchanged, so stepping by
  // addition alone would not reach the upper end.
  struct Case {
    double a, b, step;
    int width, decimals;
    bool log;
    int magnification;
    int height, widest;
  } cases[] = {
      {0, 8, 1, 2, 0, false, 1, 8, 16},               // " 0" .. " 8"
      {8, 0, -1, 2, 0, false, 1, 8, 16},              // either order, either sign
      {0, 8, 0, 2, 0, false, 1, 8, 16},               // a step of 0 counts as 1
      {0, 1.75, 0.25, 4, 2, false, 1, 8, 32},         // "0.00" .. "1.75"
      {-3, 4, 1, 3, 0, false, 1, 8, 24},              // " -3" .. "  4"
      {5, 25, 5, 1, 0, false, 1, 8, 16},              // "5" .. "25": the field widens
      {1, 10000, 1, 13, -1, true, 1, 8, 104},         // decades: the two ends
      {1, 10000, 1, 9, -1, true, 1, 8, 80},           // shortened decade labels
      {0, 8, 1, 2, 0, false, 2, 16, 32},              // in the current text style
      {1e20, 1e20 + 1e4, 1, 1, -1, false, 1, 8, 80},  // a step lost in the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " step " << c.step);
    platform::GraphicsDevice device;
    // The extent depends on the style set on the device beforehand: magnification 2 turns 8 by 16
    // into 16 by 32.
    device.SetTextStyle(platform::TextDirection::kHorizontal, c.magnification);
    const LabelExtent extent =
        MeasureTickLabels(device, c.a, c.b, c.step, c.width, c.decimals, c.log);
    EXPECT_EQ(extent.height, c.height);
    EXPECT_EQ(extent.width, c.widest);
  }
}

}  // namespace
}  // namespace velmor
