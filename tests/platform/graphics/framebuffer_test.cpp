// Pixels of a framebuffer, whatever the distance between its rows: every
// pixel its own, reached the same by Set/Get and by Row, and none beyond the
// picture.

#include "platform/graphics/framebuffer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A value for each pixel that differs from its neighbours in every direction.
std::uint8_t Mark(int x, int y) {
  return static_cast<std::uint8_t>(1 + (x * 7 + y * 13) % 251);
}

TEST(FramebufferTest, EveryPixelIsItsOwnThroughSetGetAndRow) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1, 5}, Size{63, 3}, Size{64, 3}, Size{65, 2}, Size{640, 4},
                          Size{1024, 9}, Size{1025, 2}}) {
    Framebuffer picture(size.width, size.height, {});
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) picture.Set(x, y, Mark(x, y));
    }
    for (int y = 0; y < size.height; ++y) {
      const std::uint8_t* row = picture.Row(y);
      for (int x = 0; x < size.width; ++x) {
        ASSERT_EQ(picture.Get(x, y), Mark(x, y)) << size.width << " wide, " << x << "," << y;
        ASSERT_EQ(row[x], Mark(x, y)) << size.width << " wide, " << x << "," << y;
      }
    }
    // Writes outside change nothing; reads outside give 0.
    picture.Set(size.width, 0, 99);
    picture.Set(-1, 1, 99);
    picture.Set(0, size.height, 99);
    EXPECT_EQ(picture.Get(size.width, 0), 0);
    EXPECT_EQ(picture.Get(0, -1), 0);
    EXPECT_EQ(picture.Get(size.width - 1, 0), Mark(size.width - 1, 0));
    EXPECT_EQ(picture.Get(0, 1), Mark(0, 1));

    picture.Fill(3);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) ASSERT_EQ(picture.Get(x, y), 3);
    }
  }
}

TEST(FramebufferTest, AnEmptyPictureHasNoPixels) {
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
    Framebuffer picture(width, height, {});
    picture.Set(0, 0, 7);
    picture.Fill(7);
    EXPECT_EQ(picture.Get(0, 0), 0);
  }
}

}  // namespace
}  // namespace platform
