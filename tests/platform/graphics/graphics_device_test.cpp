// The graphics device's drawing operations, pixel by pixel on small
// screens: what each operation lights is compared with a picture drawn in
// characters ('#' lit, '.' background), or checked at computed positions.

#include "platform/graphics/graphics_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/bitmap_font.h"
#include "platform/graphics/null_display.h"

namespace platform {
namespace {

// The screen as rows of '#' and '.'.
std::vector<std::string> Picture(const GraphicsDevice& device) {
  std::vector<std::string> rows;
  for (int y = 0; y <= device.MaxY(); ++y) {
    std::string row;
    for (int x = 0; x <= device.MaxX(); ++x) row += device.GetPixel(x, y) != 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

int LitCount(const GraphicsDevice& device) {
  int lit = 0;
  for (int y = 0; y <= device.MaxY(); ++y)
    for (int x = 0; x <= device.MaxX(); ++x) lit += device.GetPixel(x, y) != 0;
  return lit;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << "," << b.top << " .. " << b.right << "," << b.bottom << "]";
}

// The smallest box holding every lit pixel.
Box LitBox(const GraphicsDevice& device) {
  Box box;
  for (int y = 0; y <= device.MaxY(); ++y) {
    for (int x = 0; x <= device.MaxX(); ++x) {
      if (device.GetPixel(x, y) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

GraphicsDevice Small(int width = 12, int height = 8) {
  GraphicsDevice device(width, height);
  device.EnterGraphics();
  return device;
}

TEST(GraphicsDeviceTest, TheModeIs640By480In16Colours) {
  GraphicsDevice device;
  EXPECT_EQ(device.MaxX(), 639);
  EXPECT_EQ(device.MaxY(), 479);
  EXPECT_EQ(device.Screen().Palette().size(), 16u);
  EXPECT_EQ(device.Screen().Palette()[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(device.Screen().Palette()[15], (Rgb{255, 255, 255}));
}

TEST(GraphicsDeviceTest, StartSucceedsOnlyWithADisplayThatShowsPictures) {
  struct ShowingDisplay : NullDisplay {
    bool Shows() const override { return true; }
  } showing;
  NullDisplay none;
  GraphicsDevice device(4, 4);
  EXPECT_EQ(device.Start(), kGraphicsNoDisplay);  // nothing connected
  device.ConnectDisplay(&none, "VELMOR_DISPLAY=none");
  EXPECT_EQ(device.Start(), kGraphicsNoDisplay);
  EXPECT_EQ(device.ResultText(kGraphicsNoDisplay), "VELMOR_DISPLAY=none");
  device.ConnectDisplay(&showing, "");
  EXPECT_EQ(device.Start(), kGraphicsOk);
  // Every code has a one-line message.
  for (int code : {kGraphicsOk, kGraphicsNoDisplay, -7}) {
    const std::string text = device.ResultText(code);
    EXPECT_FALSE(text.empty()) << code;
    EXPECT_EQ(text.find('\n'), std::string::npos) << code;
  }
}

TEST(GraphicsDeviceTest, EnteringGraphicsClearsTheScreenAndResetsViewportAndStyles) {
  GraphicsDevice device = Small();
  device.Line(0, 0, 11, 7);
  device.SetViewport(4, 4, 6, 6);
  device.SetLineStyle(LineStyle::kDotted, 0, kThickWidth);
  device.SetTextStyle(TextDirection::kVertical, 2);
  device.EnterGraphics();
  EXPECT_TRUE(device.InGraphics());
  EXPECT_EQ(LitCount(device), 0);
  EXPECT_EQ(device.CurrentLineStyle(), LineStyle::kSolid);
  EXPECT_EQ(device.LineThickness(), kNormalWidth);
  EXPECT_EQ(device.TextHeight("x"), 8);
  device.Line(0, 0, 11, 0);  // whole screen again, 1 pixel, solid
  EXPECT_EQ(Picture(device)[0], "############");
  EXPECT_EQ(LitCount(device), 12);
  device.LeaveGraphics();
  EXPECT_FALSE(device.InGraphics());
}

TEST(GraphicsDeviceTest, LinesIncludeBothEndsInEitherDirection) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {1, 1, 6, 1, {"......", ".#####", "......"}},
      {6, 1, 1, 1, {"......", ".#####", "......"}},
      {2, 0, 2, 2, {"..#...", "..#...", "..#..."}},
      {0, 0, 2, 2, {"#.....", ".#....", "..#..."}},
      {2, 2, 0, 0, {"#.....", ".#....", "..#..."}},
      {0, 2, 5, 0, {"....##", "..##..", "##...."}},
      // A line from a point to itself is that pixel.
      {3, 1, 3, 1, {"......", "...#..", "......"}},
  };
  for (const Case& c : cases) {
    GraphicsDevice device = Small(6, 3);
    device.Line(c.x1, c.y1, c.x2, c.y2);
    std::vector<std::string> picture = Picture(device);
    // Column 6 of the first cases lies outside a 6-wide screen: cut off.
    EXPECT_EQ(picture, c.expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST(GraphicsDeviceTest, LineStylesRepeatTheirPatternFromTheFirstPixel) {
  struct Case {
    LineStyle style;
    std::uint16_t pattern;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {LineStyle::kSolid, 0, "####################"},
      {LineStyle::kDotted, 0, "##..##..##..##..##.."},
      {LineStyle::kCentre, 0, "########...##...####"},
      {LineStyle::kUser, kGridPattern, "#...#...#...#...#..."},
      {LineStyle::kUser, 0x0005, "#.#.............#.#."},
  };
  for (const Case& c : cases) {
    GraphicsDevice device = Small(20, 1);
    device.SetLineStyle(c.style, c.pattern, kNormalWidth);
    device.Line(0, 0, 19, 0);
    EXPECT_EQ(Picture(device)[0], c.expected) << static_cast<int>(c.style);
    // Vertical lines step the same pattern down the rows.
    GraphicsDevice column = Small(1, 20);
    column.SetLineStyle(c.style, c.pattern, kNormalWidth);
    column.Line(0, 0, 0, 19);
    std::string down;
    for (const std::string& row : Picture(column)) down += row;
    EXPECT_EQ(down, c.expected) << static_cast<int>(c.style);
  }
}

TEST(GraphicsDeviceTest, ThickLinesAreThreePixelsAcrossTheirMainDirection) {
  GraphicsDevice device = Small(8, 5);
  device.SetLineStyle(LineStyle::kSolid, 0, kThickWidth);
  device.Line(1, 2, 6, 2);
  EXPECT_EQ(Picture(device),
            (std::vector<std::string>{"........", ".######.", ".######.", ".######.", "........"}));
  GraphicsDevice upright = Small(5, 6);
  upright.SetLineStyle(LineStyle::kSolid, 0, kThickWidth);
  upright.Line(2, 1, 2, 4);
  EXPECT_EQ(Picture(upright),
            (std::vector<std::string>{".....", ".###.", ".###.", ".###.", ".###.", "....."}));
  // A thick dotted line: the pattern cuts all three rows alike.
  GraphicsDevice dotted = Small(8, 3);
  dotted.SetLineStyle(LineStyle::kDotted, 0, kThickWidth);
  dotted.Line(0, 1, 7, 1);
  EXPECT_EQ(Picture(dotted), (std::vector<std::string>{"##..##..", "##..##..", "##..##.."}));
}

TEST(GraphicsDeviceTest, RectangleOutlineHasItsCornersOnTheGivenPoints) {
  GraphicsDevice device = Small(7, 5);
  device.Rectangle(1, 1, 5, 3);
  EXPECT_EQ(Picture(device),
            (std::vector<std::string>{".......", ".#####.", ".#...#.", ".#####.", "......."}));
  GraphicsDevice swapped = Small(7, 5);
  swapped.Rectangle(5, 3, 1, 1);
  EXPECT_EQ(Picture(swapped), Picture(device));
}

TEST(GraphicsDeviceTest, CircleLightsThePixelsAtItsRadiusAndNotTheCentre) {
  for (int radius : {1, 2, 5, 10}) {
    GraphicsDevice device = Small(31, 31);
    device.Circle(15, 15, radius);
    const std::vector<std::string> picture = Picture(device);
    EXPECT_EQ(picture[15][15 + radius], '#') << radius;
    EXPECT_EQ(picture[15][15 - radius], '#') << radius;
    EXPECT_EQ(picture[15 + radius][15], '#') << radius;
    EXPECT_EQ(picture[15 - radius][15], '#') << radius;
    EXPECT_EQ(picture[15][15], '.') << radius;
    EXPECT_EQ(picture[15][15 + radius + 1], '.') << radius;
    EXPECT_EQ(picture[15][15 + radius - 1], '.') << radius;
    EXPECT_EQ(LitBox(device), (Box{15 - radius, 15 - radius, 15 + radius, 15 + radius}));
    // Every lit pixel lies within half a pixel or so of the radius.
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 31; ++x) {
        if (picture[y][x] != '#') continue;
        EXPECT_NEAR(std::hypot(x - 15, y - 15), radius, 0.75) << radius << " at " << x << "," << y;
      }
    }
  }
  GraphicsDevice dot = Small(5, 5);
  dot.Circle(2, 2, 0);
  EXPECT_EQ(LitCount(dot), 1);
  EXPECT_EQ(dot.GetPixel(2, 2), 15);
}

TEST(GraphicsDeviceTest, ThickCircleCoversTheRadiusAndOneEachSide) {
  GraphicsDevice device = Small(21, 21);
  device.SetLineStyle(LineStyle::kSolid, 0, kThickWidth);
  device.Circle(10, 10, 6);
  for (int x : {3, 4, 5, 15, 16, 17}) EXPECT_NE(device.GetPixel(x, 10), 0) << x;
  for (int x : {2, 6, 14, 18}) EXPECT_EQ(device.GetPixel(x, 10), 0) << x;
}

TEST(GraphicsDeviceTest, ViewportMakesCoordinatesRelativeAndClipsAtItsEdges) {
  GraphicsDevice device = Small(10, 8);
  device.SetViewport(2, 2, 6, 5);
  // A line across the whole viewport and beyond: only columns 2..6 of row
  // 2 + 1 are lit.
  device.Line(-5, 1, 20, 1);
  // Far-off ends are cut just the same.
  device.Line(2, -20000, 2, 20000);
  device.PutPixel(0, 0);                                              // the viewport's corner
  device.PutPixel(4, 3);                                              // its opposite corner
  device.PutPixel(5, 3);                                              // just outside on the right
  device.PutPixel(4, 4);                                              // just outside below
  device.PutPixel(-1, 0);                                             // just outside on the left
  EXPECT_EQ(Picture(device), (std::vector<std::string>{"..........",  //
                                                       "..........",  //
                                                       "..#.#.....",  //
                                                       "..#####...",  //
                                                       "....#.....",  //
                                                       "....#.#...",  //
                                                       "..........",  //
                                                       ".........."}));
  // Whole-screen pixel reads are not relative to the viewport.
  EXPECT_EQ(device.GetPixel(2, 2), 15);
  EXPECT_EQ(device.GetPixel(0, 0), 0);
  device.ResetViewport();
  device.PutPixel(0, 0);
  EXPECT_EQ(device.GetPixel(0, 0), 15);
}

TEST(GraphicsDeviceTest, ViewportWithoutClippingStillCountsFromItsCorner) {
  GraphicsDevice device = Small(10, 4);
  device.SetViewport(2, 1, 4, 2, false);
  device.Line(0, 0, 7, 0);
  EXPECT_EQ(Picture(device)[1], "..########");
}

TEST(GraphicsDeviceTest, ClippedCircleAtTheViewportEdge) {
  GraphicsDevice device = Small(20, 20);
  device.SetViewport(5, 5, 14, 14);
  device.Circle(0, 4, 3);  // centre on the left edge
  const Box box = LitBox(device);
  EXPECT_EQ(box, (Box{5, 6, 8, 12}));
}

TEST(GraphicsDeviceTest, TextSizeIsEightPixelsPerCharacterTimesTheMagnification) {
  GraphicsDevice device = Small();
  EXPECT_EQ(device.TextWidth("Velmor"), 48);
  EXPECT_EQ(device.TextHeight("Velmor"), 8);
  EXPECT_EQ(device.TextWidth(""), 0);
  device.SetTextStyle(TextDirection::kHorizontal, 2);
  EXPECT_EQ(device.TextWidth("Velmor"), 96);
  EXPECT_EQ(device.TextHeight("Velmor"), 16);
  // Vertical text measures the same: as it reads.
  device.SetTextStyle(TextDirection::kVertical, 2);
  EXPECT_EQ(device.TextWidth("abc"), 48);
  EXPECT_EQ(device.TextHeight("abc"), 16);
}

TEST(GraphicsDeviceTest, TextDrawsTheFontGlyphsAtTheirCells) {
  GraphicsDevice device = Small(24, 8);
  device.OutTextXY(0, 0,
                   "A\xdb"
                   "B");
  for (int c = 0; c < 3; ++c) {
    const Glyph& glyph =
        GlyphOf(static_cast<unsigned char>(std::string("A\xdb"
                                                       "B")[c]));
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        EXPECT_EQ(device.GetPixel(c * 8 + column, row) != 0,
                  ((glyph[row] >> (7 - column)) & 1) != 0)
            << c << " " << column << "," << row;
  }
  // Magnification 2 makes each font pixel a 2x2 square.
  GraphicsDevice big = Small(16, 16);
  big.SetTextStyle(TextDirection::kHorizontal, 2);
  big.OutTextXY(0, 0, "A");
  const Glyph& a = GlyphOf('A');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(big.GetPixel(x, y) != 0, ((a[y / 2] >> (7 - x / 2)) & 1) != 0) << x << "," << y;
}

TEST(GraphicsDeviceTest, EveryCodeHasAGlyphAndPrintableOnesDiffer) {
  // The blanks (0, space, 255) are empty; every other code shows something,
  // and no two of them the same.
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = GlyphOf(static_cast<unsigned char>(code));
    int lit = 0;
    for (std::uint8_t row : glyph) lit += row != 0;
    if (code == 0 || code == 32 || code == 255) {
      EXPECT_EQ(lit, 0) << code;
      continue;
    }
    EXPECT_GT(lit, 0) << code;
    for (int other = 1; other < code; ++other) {
      if (other == 32) continue;
      EXPECT_NE(glyph, GlyphOf(static_cast<unsigned char>(other))) << code << " and " << other;
    }
  }
}

// The box a text of full blocks covers, for each justification: the given
// point is the box's left/centre/right column and bottom/centre/top row.
TEST(GraphicsDeviceTest, HorizontalTextJustificationPlacesTheBoxAroundThePoint) {
  struct Case {
    HorizontalJustify horizontal;
    VerticalJustify vertical;
    Box box;
  };
  // Two blocks at magnification 1: 16 x 8, at the point (30, 20).
  const std::vector<Case> cases = {
      {HorizontalJustify::kLeft, VerticalJustify::kTop, {30, 20, 45, 27}},
      {HorizontalJustify::kCentre, VerticalJustify::kTop, {22, 20, 37, 27}},
      {HorizontalJustify::kRight, VerticalJustify::kTop, {15, 20, 30, 27}},
      {HorizontalJustify::kLeft, VerticalJustify::kCentre, {30, 16, 45, 23}},
      {HorizontalJustify::kCentre, VerticalJustify::kCentre, {22, 16, 37, 23}},
      {HorizontalJustify::kRight, VerticalJustify::kCentre, {15, 16, 30, 23}},
      {HorizontalJustify::kLeft, VerticalJustify::kBottom, {30, 13, 45, 20}},
      {HorizontalJustify::kCentre, VerticalJustify::kBottom, {22, 13, 37, 20}},
      {HorizontalJustify::kRight, VerticalJustify::kBottom, {15, 13, 30, 20}},
  };
  for (const Case& c : cases) {
    GraphicsDevice device = Small(64, 40);
    device.SetTextJustify(c.horizontal, c.vertical);
    device.OutTextXY(30, 20, "\xdb\xdb");
    EXPECT_EQ(LitBox(device), c.box)
        << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
    EXPECT_EQ(LitCount(device), 16 * 8);
  }
  // Magnification 2, centre/top, as the plot's title: 32 x 16 below y.
  GraphicsDevice device = Small(64, 40);
  device.SetTextStyle(TextDirection::kHorizontal, 2);
  device.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kTop);
  device.OutTextXY(32, 2, "\xdb\xdb");
  EXPECT_EQ(LitBox(device), (Box{16, 2, 47, 17}));
}

TEST(GraphicsDeviceTest, VerticalTextReadsBottomToTopWithItsBaselineOnTheRight) {
  // "\xdb " vertical: the block is the first character, so it is at the
  // bottom of the 8 x 16 box; the blank above it.
  struct Case {
    HorizontalJustify horizontal;
    VerticalJustify vertical;
    Box block;  // where the first character's block lands
  };
  const std::vector<Case> cases = {
      // Left: the box lies left of x, its right column at x.
      {HorizontalJustify::kLeft, VerticalJustify::kCentre, {23, 20, 30, 27}},
      {HorizontalJustify::kCentre, VerticalJustify::kCentre, {26, 20, 33, 27}},
      {HorizontalJustify::kRight, VerticalJustify::kCentre, {30, 20, 37, 27}},
      {HorizontalJustify::kLeft, VerticalJustify::kBottom, {23, 13, 30, 20}},
      {HorizontalJustify::kLeft, VerticalJustify::kTop, {23, 28, 30, 35}},
  };
  for (const Case& c : cases) {
    GraphicsDevice device = Small(64, 48);
    device.SetTextStyle(TextDirection::kVertical, 1);
    device.SetTextJustify(c.horizontal, c.vertical);
    device.OutTextXY(30, 20, "\xdb ");
    EXPECT_EQ(LitBox(device), c.block)
        << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
  }
  // Turned a quarter left: the glyph's top row becomes the box's left
  // column, its left column the bottom row. The upper half block (223)
  // therefore fills the left half of its cell.
  GraphicsDevice device = Small(16, 16);
  device.SetTextStyle(TextDirection::kVertical, 1);
  device.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kTop);
  device.OutTextXY(0, 0, "\xdf");
  EXPECT_EQ(LitBox(device), (Box{0, 0, 3, 7}));
  // And the left half block (221) fills the bottom half.
  GraphicsDevice left_half = Small(16, 16);
  left_half.SetTextStyle(TextDirection::kVertical, 1);
  left_half.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kTop);
  left_half.OutTextXY(0, 0, "\xdd");
  EXPECT_EQ(LitBox(left_half), (Box{0, 4, 7, 7}));
  // Magnification 2 vertical: 16 wide, 16 per character.
  GraphicsDevice big = Small(40, 40);
  big.SetTextStyle(TextDirection::kVertical, 2);
  big.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kTop);
  big.OutTextXY(4, 2, "\xdb\xdb");
  EXPECT_EQ(LitBox(big), (Box{4, 2, 19, 33}));
}

TEST(GraphicsDeviceTest, TextIsClippedAtTheViewport) {
  GraphicsDevice device = Small(40, 20);
  device.SetViewport(10, 5, 19, 14);
  device.OutTextXY(4, 4, "\xdb\xdb");  // would reach column 10 + 4 + 15
  EXPECT_EQ(LitBox(device), (Box{14, 9, 19, 14}));
}

}  // namespace
}  // namespace platform
