// A plot requested from the menus, shown through the headless display: the
// graphics screen is drawn and shown while one key is awaited, and the key
// brings the main screen back.

#include "support/workbench_fixture.h"

namespace velmor::testing {
namespace {

class PlotShownTest : public WorkbenchTest {
 protected:
  int LitPixels() const {
    const platform::Framebuffer& picture = pictures.LastPicture();
    int lit = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) lit += picture.Get(x, y) != 0;
    return lit;
  }
};

TEST_F(PlotShownTest, DisplayPlotShowsTheGraphicsScreenUntilAKeyBringsTheMenusBack) {
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  FivePointsOfASquare();
  // F10 is the key read on the graphics screen: what the print sees is
  // what is up while the key is awaited.
  bool shown = false, covered = false, active = false;
  int shows = 0;
  wb.ui.PrintScreen = [&] {
    shown = pictures.Begun();
    covered = backend.Covered();
    active = wb.ui.GraphicsActive;
    shows = pictures.ShowCount();
  };
  Type("gd");
  Ext(platform::key::kF10);
  EXPECT_FALSE(Continue());  // the next pass waits in the bar menu
  EXPECT_TRUE(shown);
  EXPECT_TRUE(covered);
  EXPECT_TRUE(active);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(pictures.LastPicture().Width(), 640);
  EXPECT_EQ(pictures.LastPicture().Height(), 480);
  EXPECT_GT(LitPixels(), 1000);  // title, frame, grid, labels and points
  // Back on the text screen, the plot done.
  EXPECT_FALSE(pictures.Begun());
  EXPECT_FALSE(backend.Covered());
  EXPECT_FALSE(wb.ui.GraphicsActive);
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_EQ(pictures.ShowCount(), 1);
  EXPECT_TRUE(ScreenShows("Hit F10 to print any screen (to Epson-Compatible Printer)"));
}

TEST_F(PlotShownTest, WithoutADisplayTheStartFailsOnceAndEveryPlotShowsTheDriverNotice) {
  wb.Graphics.ConnectDisplay(nullptr, "no graphics display (VELMOR_DISPLAY=none)");
  StartWorkbench(wb);
  wb.ShowHowToUse = false;
  FivePointsOfASquare();
  Type("gd");
  EXPECT_FALSE(Continue());
  EXPECT_TRUE(ScreenShows("Graphics Error: no graphics display (VELMOR_DISPLAY=none)"));
  EXPECT_TRUE(ScreenShows("Program aborted..."));
  EXPECT_TRUE(ScreenShows(" NO GRAPHICS DRIVER FILES FOUND "));
  EXPECT_EQ(pictures.ShowCount(), 0);
}

}  // namespace
}  // namespace velmor::testing
