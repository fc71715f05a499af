// Where boxes land on the 80x25 screen, and the boxes that are pushed back
// onto it as people see them.

#include "workbench/screen/box_placement.h"

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

TEST(PlaceOnScreen, PushesBackAgainstTheRightAndBottomEdges) {
  struct Case {
    const char* name;
    BoxCorners wished;
    int span;  // columns from the left to the right edge against column 80
    BoxCorners placed;
  };
  const Case cases[] = {
      {"inside the screen", {10, 5, 40, 9}, 30, {10, 5, 40, 9}},
      {"touching both edges", {50, 20, 80, 25}, 30, {50, 20, 80, 25}},
      {"past the right edge", {60, 5, 95, 9}, 35, {45, 5, 80, 9}},
      {"past the right edge, narrower there", {60, 5, 95, 9}, 32, {48, 5, 80, 9}},
      {"past the bottom edge", {10, 24, 40, 28}, 30, {10, 21, 40, 25}},
      {"past both edges", {70, 23, 90, 26}, 20, {60, 22, 80, 25}},
      {"wider than the screen", {5, 3, 90, 6}, 85, {1, 3, 80, 6}},
      {"taller than the screen", {5, 3, 20, 30}, 15, {5, 1, 20, 25}},
      {"above the top row", {5, 0, 20, 10}, 15, {5, 1, 20, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxCorners box = PlaceOnScreen(c.wished, c.span);
    EXPECT_EQ(box.Left, c.placed.Left);
    EXPECT_EQ(box.Top, c.placed.Top);
    EXPECT_EQ(box.Right, c.placed.Right);
    EXPECT_EQ(box.Bottom, c.placed.Bottom);
    if (c.span == c.wished.Right - c.wished.Left) {
      const BoxCorners same = PlaceOnScreen(c.wished);
      EXPECT_EQ(same.Left, box.Left);
      EXPECT_EQ(same.Top, box.Top);
    }
  }
}

TEST_F(ScreenTest, ListBoxNearTheCornerIsPushedBackWhole) {
  Fill({"The slope is approximated", " by evaluating function"});
  console.Screen().GotoXY(70, 24);
  ui.ShowListBox(kFrameSingle);
  // Inner 25, box 27: columns 52..80; two lines: rows 22..25.
  EXPECT_EQ(Cells(22, 52, 80), "┌───────────────────────────┐");
  EXPECT_EQ(Cells(23, 52, 80), "│ The slope is approximated │");
  EXPECT_EQ(Cells(25, 52, 80), "└───────────────────────────┘");
}

TEST_F(ScreenTest, BarMenuOnTheLastRowsIsPushedUp) {
  Fill({"Files", "Math Operation", "Graphics", "Equations", "Data"});
  backend.Press(27);
  console.Screen().GotoXY(5, 24);
  int choice = 0, position = 1;
  ui.RunBarMenu(kFrameSingle, 80, choice, position);
  // Five rows ending on row 25: the items on row 23, the frame around them.
  EXPECT_EQ(Cells(22, 6, 12), "┌─────┐");
  EXPECT_EQ(Cells(23, 6, 12), "│Files│");
  EXPECT_EQ(Cells(24, 6, 12), "└─────┘");
  EXPECT_EQ(console.Screen().WindowTop(), 21);
  EXPECT_EQ(console.Screen().WindowBottom(), 25);
}

TEST_F(ScreenTest, NoticeOfTwentyLinesStartsOnTheFirstRow) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kMenuSlots; ++k) lines.push_back("line " + std::to_string(k));
  ui.FillMenu("Twenty", {});
  ui.FillMenuLines(lines);
  ui.ShowNotice(kFrameDouble, true);
  // Inner 7, box 9 from column (80 - 9) / 2 = 35; the top row (21 - 20) / 2
  // = 0 is raised to row 1, and the box ends on row 23.
  EXPECT_EQ(Cells(1, 35, 45), "╔═════════╗");
  EXPECT_NE(Row(2).find("Twenty"), std::string::npos);
  EXPECT_NE(Row(23).find("╝"), std::string::npos);
  EXPECT_NE(Row(22).find("line 19"), std::string::npos);
}

}  // namespace
}  // namespace velmor::testing
