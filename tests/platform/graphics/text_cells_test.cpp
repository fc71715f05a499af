// Texts of a picture placed on character cells: where each run lands by
// its box and the side it was placed by, blanks at its ends, texts that
// would run into each other, and the picture with the texts taken out.

#include "platform/graphics/text_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/graphics_device.h"

namespace platform {
namespace {

std::string RowOf(const CellText& cells, int row) {
  std::string out;
  for (int c = 0; c < cells.columns; ++c) {
    const char32_t ch = cells.At(c, row);
    out += ch == 0 ? '.' : static_cast<char>(ch);
  }
  return out;
}

TEST(TextCellsTest, RunsLandInTheCellsOfTheirBoxes) {
  // A 160 x 80 picture on 20 x 10 cells: 8 x 8 pixels a cell.
  struct Case {
    TextRun run;
    int row;
    const char* cells;
  };
  const Case cases[] = {
      {{16, 0, 24, 8, "abc", false, 0, 15}, 0, "..abc..............."},
      // Centred on its box's middle.
      {{56, 17, 48, 8, "  hi  ", false, 1, 15}, 2, ".........hi........."},
      // Right-placed: ends where its box ends, its blanks dropped.
      {{96, 40, 64, 8, "   12.5 ", false, 2, 15}, 5, "...............12.5."},
  };
  for (const Case& c : cases) {
    const CellText cells = PlaceTextRuns({c.run}, 160, 80, 20, 10);
    EXPECT_EQ(RowOf(cells, c.row), c.cells) << c.run.text;
  }
  // Vertical text reads down a column, centred on its box.
  const CellText cells = PlaceTextRuns({{0, 20, 8, 24, "abc", true, 0, 15}}, 160, 80, 20, 10);
  EXPECT_EQ(cells.At(0, 3), U'a');
  EXPECT_EQ(cells.At(0, 4), U'b');
  EXPECT_EQ(cells.At(0, 5), U'c');
  EXPECT_EQ(cells.ColourAt(0, 3), 15);
}

TEST(TextCellsTest, TextsKeepABlankBetweenThemOrMoveOrGo) {
  const TextRun first{0, 0, 24, 8, "abc", false, 0, 15};
  // Right after "abc": moved one cell on.
  const TextRun next{24, 0, 8, 8, "d", false, 0, 15};
  // Over "abc" with no room two cells either way: left out.
  const TextRun over{0, 0, 40, 8, "wxyzv", false, 0, 15};
  const CellText cells = PlaceTextRuns({first, next, over}, 160, 80, 20, 10);
  EXPECT_EQ(RowOf(cells, 0), "abc.d...............");
  // A vertical text beside a horizontal one needs no gap.
  const CellText side = PlaceTextRuns(
      {{0, 0, 8, 16, "yy", true, 0, 15}, {8, 0, 16, 8, "25", false, 2, 15}}, 160, 80, 20, 10);
  EXPECT_EQ(RowOf(side, 0).substr(0, 3), "y25");
}

TEST(TextCellsTest, TheDeviceRemembersItsTextsAndTheyCanBeTakenOut) {
  GraphicsDevice device(160, 80);
  device.EnterGraphics();
  device.SetTextJustify(HorizontalJustify::kRight, VerticalJustify::kTop);
  device.OutTextXY(79, 10, "AB");
  device.SetTextStyle(TextDirection::kVertical, 1);
  device.SetTextJustify(HorizontalJustify::kCentre, VerticalJustify::kCentre);
  device.OutTextXY(100, 40, "CD");
  ASSERT_EQ(device.TextRuns().size(), 2u);
  const TextRun& ab = device.TextRuns()[0];
  EXPECT_EQ(ab.left, 64);
  EXPECT_EQ(ab.top, 10);
  EXPECT_EQ(ab.width, 16);
  EXPECT_EQ(ab.anchor, 2);
  EXPECT_FALSE(ab.vertical);
  EXPECT_TRUE(device.TextRuns()[1].vertical);
  EXPECT_EQ(device.TextRuns()[1].height, 16);
  int lit = 0, left = 0;
  const Framebuffer bare = WithoutText(device.Screen(), device.TextRuns());
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) {
      lit += device.Screen().Get(x, y) != 0;
      left += bare.Get(x, y) != 0;
    }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(left, 0);
  device.EnterGraphics();
  EXPECT_TRUE(device.TextRuns().empty());
}

}  // namespace
}  // namespace platform
