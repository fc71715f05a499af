// Filling the shared slots from a title and a list of lines.

#include "support/screen_fixture.h"

namespace velmor::testing {
namespace {

TEST_F(ScreenTest, FillingTheSlotsSetsTheLinesAndTheirCountOnly) {
  ui.FillMenu("Spline Options", {"Cubic spline (natural)", "Tensioned spline", "<esc> Exit"});
  EXPECT_EQ(ui.MenuTitle, "Spline Options");
  EXPECT_EQ(ui.MenuCount, 3);
  EXPECT_EQ(ui.MenuText[2], "Tensioned spline");

  // Fewer lines: the title stays, the count shrinks, later slots keep their
  // texts as the slots always have.
  ui.FillMenuLines({"X input", " "});
  EXPECT_EQ(ui.MenuTitle, "Spline Options");
  EXPECT_EQ(ui.MenuCount, 2);
  EXPECT_EQ(ui.MenuText[1], "X input");
  EXPECT_EQ(ui.MenuText[3], "<esc> Exit");

  // The menu shows what was filled, under the kept title.
  backend.Press(27);
  int choice = 0, position = 1;
  console.Screen().GotoXY(10, 4);
  ui.RunMenu(kFrameSingle, choice, position);
  EXPECT_NE(Row(6).find("Spline Options"), std::string::npos);
  EXPECT_NE(Row(8).find("X input"), std::string::npos);
  EXPECT_EQ(Row(10).find("<esc> Exit"), std::string::npos);
}

TEST_F(ScreenTest, LinesPastTheTwentiethSlotAreDropped) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kMenuSlots + 3; ++k) lines.push_back("line " + std::to_string(k));
  ui.FillMenuLines(lines);
  EXPECT_EQ(ui.MenuCount, kMenuSlots);
  EXPECT_EQ(ui.MenuText[kMenuSlots], "line 20");
}

TEST_F(ScreenTest, BlankValuesCoverTheFilledLines) {
  ui.MenuValue[3] = "kept";
  ui.FillMenuLines({"a", "b"});
  ui.MenuValue[1] = "1.5";
  ui.BlankMenuValues();
  EXPECT_EQ(ui.MenuValue[1], " ");
  EXPECT_EQ(ui.MenuValue[2], " ");
  EXPECT_EQ(ui.MenuValue[3], "kept");
}

}  // namespace
}  // namespace velmor::testing
