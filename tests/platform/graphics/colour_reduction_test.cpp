/*
 * Checks how a palette is cut down to a given number of registers. The uses hold a pixel count for
 * each palette index, and register_of leads from a palette index to its entry in the reduced
 * colours. The expectations look colours up through register_of, so they hold whatever order the
 * registers come in.
 */
#include "platform/graphics/colour_reduction.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ColourReductionTest, ColoursInUseKeepTheirOwnEntryWhenThereIsRoom) {
  const std::vector<Rgb> palette = {{0, 0, 0}, {10, 20, 30}, {200, 0, 0}, {1, 2, 3}};
  std::array<std::uint32_t, 256> uses{};
  uses[1] = 5;
  uses[3] = 1;
  const ReducedPalette reduced = ReducePalette(palette, uses, 2);
  ASSERT_EQ(reduced.colours.size(), 2u);
  EXPECT_EQ(reduced.colours[reduced.register_of[1]], palette[1]);
  EXPECT_EQ(reduced.colours[reduced.register_of[3]], palette[3]);
}

TEST(ColourReductionTest, SplitsWhereTheColoursDifferMost) {
  // Two dark reds and two bright blues into two registers.
  const std::vector<Rgb> palette = {{100, 0, 0}, {110, 0, 0}, {0, 0, 250}, {0, 0, 240}};
  std::array<std::uint32_t, 256> uses{};
  uses[0] = uses[1] = uses[2] = 10;
  uses[3] = 30;
  const ReducedPalette reduced = ReducePalette(palette, uses, 2);
  ASSERT_EQ(reduced.colours.size(), 2u);
  EXPECT_EQ(reduced.register_of[0], reduced.register_of[1]);
  EXPECT_EQ(reduced.register_of[2], reduced.register_of[3]);
  EXPECT_NE(reduced.register_of[0], reduced.register_of[2]);
  // Each entry is the mean of its colours, weighted by their pixels.
  EXPECT_EQ(reduced.colours[reduced.register_of[0]], (Rgb{105, 0, 0}));
  // 10 pixels of 250 and 30 of 240 give 9700 / 40 = 242.5, rounded up to 243.
  EXPECT_EQ(reduced.colours[reduced.register_of[2]], (Rgb{0, 0, 243}));
}

}  // namespace
}  // namespace platform
