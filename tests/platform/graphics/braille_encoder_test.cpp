// The braille picture: the dot numbering of the characters, the reduction
// of a picture to dots (no lit pixel may vanish), the cells it sends, and
// where the terminal display places it.

#include "platform/graphics/braille_encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/terminal_display.h"

namespace platform {
namespace {

const std::vector<Rgb> kPlotColours = {{0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {255, 255, 255}};

TEST(BrailleEncoderTest, EachDotHasItsBitInTheBrailleBlock) {
  // Dots by (row * 2 + column): left column 1, 2, 3, 7; right 4, 5, 6, 8.
  const char32_t expected[8] = {0x2801, 0x2808, 0x2802, 0x2810, 0x2804, 0x2820, 0x2840, 0x2880};
  for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(BrailleCharacter(1u << i), expected[i]) << i;
  EXPECT_EQ(BrailleCharacter(0), 0x2800u);
  EXPECT_EQ(BrailleCharacter(0xFF), 0x28FFu);
}

TEST(BrailleEncoderTest, EverySingleLitPixelLightsTheDotItFallsIn) {
  // A 640 x 480 plot shrunk to an 80x25 terminal (134 x 100 dots) and to
  // larger and odd grids: one lit pixel anywhere lights exactly one dot,
  // the one covering it.
  struct Size {
    int across, down;
  };
  for (const Size size : {Size{134, 100}, Size{266, 200}, Size{7, 5}, Size{640, 480}}) {
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {0, 0}, {639, 479}, {639, 0}, {0, 479}, {320, 240}, {5, 7}, {637, 2}}) {
      Framebuffer picture(640, 480, kPlotColours);
      picture.Set(x, y, 3);
      const DotGrid grid = ReduceToDots(picture, size.across, size.down);
      int lit = 0;
      for (std::uint8_t dot : grid.dots) lit += dot != 0;
      EXPECT_EQ(lit, 1) << size.across << "x" << size.down << " at " << x << "," << y;
      EXPECT_EQ(grid.At(x * size.across / 640, y * size.down / 480), 3)
          << size.across << "x" << size.down << " at " << x << "," << y;
    }
  }
}

TEST(BrailleEncoderTest, ThinLinesStayUnbrokenWhenShrunk) {
  Framebuffer picture(640, 480, kPlotColours);
  for (int x = 0; x < 640; ++x) picture.Set(x, 301, 3);  // a 1-pixel line across
  for (int y = 0; y < 480; ++y) picture.Set(77, y, 3);   // and one down
  // A dotted grid line (one on, three off) keeps every dot too.
  for (int x = 0; x < 640; x += 4) picture.Set(x, 100, 3);
  const DotGrid grid = ReduceToDots(picture, 134, 100);
  for (int dx = 0; dx < 134; ++dx) {
    EXPECT_EQ(grid.At(dx, 301 * 100 / 480), 3) << dx;
    EXPECT_EQ(grid.At(dx, 100 * 100 / 480), 3) << dx;
  }
  for (int dy = 0; dy < 100; ++dy) EXPECT_EQ(grid.At(77 * 134 / 640, dy), 3) << dy;
}

TEST(BrailleEncoderTest, DottedLinesShowAtHalfStrengthSolidOnesInFull) {
  // 640 x 480 at 134 x 100 dots: a dot is about 5 pixels square.
  Framebuffer picture(640, 480, kPlotColours);
  for (int x = 0; x < 640; ++x) picture.Set(x, 20, 3);     // solid, row of cells 1
  for (int x = 0; x < 640; x += 4) picture.Set(x, 60, 3);  // one on, three off: cells 3
  picture.Set(300, 100, 3);                                // a lone point: cells 5
  const DotGrid grid = ReduceToDots(picture, 134, 100);
  EXPECT_FALSE(grid.Faint(10, 20 * 100 / 480));
  EXPECT_TRUE(grid.Faint(10, 60 * 100 / 480));
  EXPECT_TRUE(grid.Faint(300 * 134 / 640, 100 * 100 / 480));  // still there, faintly
  EXPECT_EQ(grid.At(300 * 134 / 640, 100 * 100 / 480), 3);
  const std::string cells = EncodeBraille(picture, 134, 100, 0, 0);
  const std::string full = "\x1b[38;2;255;255;255m";
  const std::string half = "\x1b[38;2;128;128;128m";
  const auto row = [&](int r) {
    const std::size_t from = cells.find("\x1b[" + std::to_string(r + 1) + ";1H");
    const std::size_t to = cells.find("\x1b[" + std::to_string(r + 2) + ";1H");
    return cells.substr(from, to - from);
  };
  EXPECT_NE(row(1).find(full), std::string::npos);
  EXPECT_EQ(row(1).find(half), std::string::npos);
  EXPECT_NE(row(3).find(half), std::string::npos);
  EXPECT_EQ(row(3).find(full), std::string::npos);
  EXPECT_NE(row(5).find(half), std::string::npos);
  // Where a solid line meets a faint one the cell shows in full.
  Framebuffer crossing(8, 8, kPlotColours);
  for (int y = 0; y < 8; ++y) crossing.Set(0, y, 3);     // solid down the left
  for (int x = 0; x < 8; x += 4) crossing.Set(x, 5, 3);  // dotted across
  EXPECT_NE(EncodeBraille(crossing, 2, 4, 0, 0).find(full), std::string::npos);
}

TEST(BrailleEncoderTest, EnlargingShowsThePixelUnderEachDot) {
  Framebuffer picture(2, 2, kPlotColours);
  picture.Set(1, 0, 3);
  const DotGrid grid = ReduceToDots(picture, 4, 4);
  const int lit[4][4] = {{0, 0, 3, 3}, {0, 0, 3, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(grid.At(x, y), lit[y][x]) << x << "," << y;
}

TEST(BrailleEncoderTest, CellsAreSentRowByRowInTheirDotsColour) {
  // 4 x 8 pixels at one pixel per dot: two cells across, two rows.
  Framebuffer picture(4, 8, kPlotColours);
  picture.Set(0, 0, 3);  // top left dot of cell (0, 0)
  picture.Set(3, 3, 3);  // bottom right dot of cell (1, 0)
  picture.Set(2, 3, 2);  // and its bottom left dot, in green: white has
  picture.Set(3, 2, 3);  // more dots there, so the cell is white
  // Row 2: nothing in cell (0, 1); a green dot in cell (1, 1).
  picture.Set(2, 4, 2);
  const std::string white = "\x1b[38;2;255;255;255m";
  const std::string green = "\x1b[38;2;0;170;0m";
  const std::string black = "\x1b[48;2;0;0;0m";
  EXPECT_EQ(EncodeBraille(picture, 4, 8, 10, 3),
            "\x1b[4;11H" + black + white + "\u2801" + "\u28e0" + "\x1b[0m" +  //
                "\x1b[5;11H" + black + " " + green + "\u2801" + "\x1b[0m");
}

TEST(BrailleEncoderTest, TerminalDisplayFillsAn80By25TerminalAtFourToThree) {
  TerminalDisplayOptions options;
  options.kind = DisplayKind::kSymbols;
  options.braille = true;
  const TerminalDisplay display(options);
  Framebuffer picture(640, 480, kPlotColours);
  picture.Set(639, 479, 3);  // the bottom right pixel
  // Cells twice as tall as wide: 100 dots high, 133 wide, in 67 columns
  // from column 7 (0-based 6) on every one of the 25 rows.
  const std::string frame = display.Frame(picture, TerminalGeometry{80, 25, 0, 0});
  EXPECT_EQ(frame.rfind("\x1b[1;7H", 0), 0u);
  EXPECT_NE(frame.find("\x1b[25;7H"), std::string::npos);
  EXPECT_EQ(frame.find("\x1b[26;"), std::string::npos);
  // The last cell of the last row shows that pixel: in a 133-dot-wide
  // picture the last column of cells holds the left dot column only.
  EXPECT_NE(frame.rfind("\u2840\x1b[0m"), std::string::npos);
  // With the cell size told (10 x 20 pixels), the same shape.
  const std::string told = display.Frame(picture, TerminalGeometry{160, 50, 10, 20});
  EXPECT_EQ(told.rfind("\x1b[1;14H", 0), 0u);  // 133 columns of 160
  EXPECT_NE(told.find("\x1b[50;14H"), std::string::npos);
}

}  // namespace
}  // namespace platform
