// Fitting pictures to the terminal and scaling them.

#include "platform/graphics/picture_fit.h"

#include <gtest/gtest.h>

#include "platform/graphics/scale.h"

namespace platform {
namespace {

TEST(PictureFitTest, KeepsTheShapeAndCentresByCells) {
  struct Case {
    const char* name;
    int across, down;
    double unit_width, unit_height;
    int columns;
    double per_column;
    PictureBox box;
  };
  const Case cases[] = {
      // 800x460 pixels in cells 10 wide: height decides, 613x460 in 62
      // cells, centred.
      {"wide pixel area", 800, 460, 1, 1, 80, 10, {9, 0, 613, 460}},
      // 400x600: width decides.
      {"tall pixel area", 400, 600, 1, 1, 40, 10, {0, 0, 400, 300}},
      // Symbols: 80 cells by 48 half cells, half cells square: 64x48.
      {"symbols 80x24", 80, 48, 1, 1, 80, 1, {8, 0, 64, 48}},
      // Cells 8x16 make half cells 8x8, square too.
      {"symbols with cell size", 120, 80, 8, 8, 120, 1, {6, 0, 107, 80}},
      {"nothing to fit in", 0, 10, 1, 1, 80, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(4.0 / 3.0, c.across, c.down, c.unit_width, c.unit_height, c.columns,
                         c.per_column),
              c.box)
        << c.name;
  }
}

TEST(ScaleTest, NearestPixelKeepsTheIndices) {
  Framebuffer source(2, 2, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  source.Set(0, 0, 0);
  source.Set(1, 0, 1);
  source.Set(0, 1, 2);
  source.Set(1, 1, 3);
  const Framebuffer up = ScaleNearest(source, 4, 4);
  EXPECT_EQ(up.Palette(), source.Palette());
  const int expected[4][4] = {{0, 0, 1, 1}, {0, 0, 1, 1}, {2, 2, 3, 3}, {2, 2, 3, 3}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(up.Get(x, y), expected[y][x]) << x << "," << y;
  }
  // Down: each target pixel takes the source pixel under its centre.
  Framebuffer row(6, 1, {});
  for (int x = 0; x < 6; ++x) row.Set(x, 0, static_cast<std::uint8_t>(x));
  const Framebuffer down = ScaleNearest(row, 3, 1);
  EXPECT_EQ(down.Get(0, 0), 1);
  EXPECT_EQ(down.Get(1, 0), 3);
  EXPECT_EQ(down.Get(2, 0), 5);
}

}  // namespace
}  // namespace platform
