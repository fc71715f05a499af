// The plot screen as the main loop calls it: the graphics start and its
// failure notices, the key wait, the request flag and the notice about
// logarithms and powers afterwards.

#include "workbench/plot/plot_graph.h"

#include "plot_fixture.h"

namespace velmor::testing {
namespace {

class PlotGraphTest : public PlotTest {
 protected:
  bool Plot() {
    return Runs([&] { PlotGraph(wb); });
  }
  void Parabola() {
    PointsOf({1, 2, 3}, [](double x) { return x * x; });
    Quadratic(1, 0, 0, 1);
  }
  const int kFrameLeft = 40;
};

TEST_F(PlotGraphTest, WithoutARequestNothingHappens) {
  Parabola();
  EXPECT_TRUE(Plot());
  EXPECT_TRUE(wb.Layout.GraphicsUntried);
  EXPECT_FALSE(ScreenShows("Sizing"));
}

TEST_F(PlotGraphTest, DrawsWaitsForAKeyAndReturnsToText) {
  Parabola();
  wb.PlotRequest = true;
  EXPECT_FALSE(Plot());  // waiting for the key with the plot up
  EXPECT_TRUE(ScreenShows(" Sizing Graphic Display "));
  EXPECT_EQ(display.shown, 1);  // the plot was put in front of the user
  EXPECT_FALSE(wb.Layout.GraphicsUntried);
  EXPECT_TRUE(wb.Layout.GraphicsAvailable);
  EXPECT_GT(wb.Layout.PlotWidth, 500);
  EXPECT_NE(wb.Graphics.GetPixel(wb.Layout.PlotLeft, wb.Layout.PlotTop), 0);

  Key('x');
  wb.PlotRequest = true;
  EXPECT_TRUE(Plot());
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_FALSE(wb.ui.GraphicsActive);
  EXPECT_FALSE(wb.Graphics.InGraphics());
  EXPECT_FALSE(ScreenShows("FATAL ERROR"));
}

TEST_F(PlotGraphTest, NoGraphicsTheFirstTimeAndEveryTimeAfter) {
  wb.Graphics.ConnectDisplay(nullptr, "");
  Parabola();
  wb.PlotRequest = true;
  EXPECT_FALSE(Plot());
  EXPECT_EQ(Row(1).substr(0, 16), "Graphics Error: ");
  EXPECT_GT(Row(1).size(), 16u);
  EXPECT_EQ(Row(2).substr(0, 18), "Program aborted...");
  EXPECT_TRUE(ScreenShows(" NO GRAPHICS DRIVER FILES FOUND "));
  EXPECT_TRUE(ScreenShows("(ie. the file names which end with .BGI)"));
  EXPECT_TRUE(ScreenShows("HIT KEY TO CONTINUE"));
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_FALSE(wb.ui.GraphicsActive);

  // Tried once per run: the next request shows only the notice.
  Key('x');
  wb.ui.FullScreen();
  console.Screen().ClearWindow();
  wb.PlotRequest = true;
  EXPECT_TRUE(Plot());
  EXPECT_FALSE(ScreenShows("Graphics Error: "));
  EXPECT_TRUE(ScreenShows(" NO GRAPHICS DRIVER FILES FOUND "));
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(PlotGraphTest, LogarithmProblemsAreReportedAfterTheKey) {
  Points({{-1, 1}, {1, 2}, {2, 3}});
  wb.Plot.XaxisLog = true;
  wb.PlotRequest = true;
  Key('x');
  EXPECT_FALSE(Plot());
  EXPECT_FALSE(wb.ui.GraphicsActive);
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_TRUE(ScreenShows("FATAL ERROR"));
  EXPECT_TRUE(ScreenShows("Logarithms of numbers <= 0"));
  EXPECT_TRUE(ScreenShows("    Are NOT Allowed"));
  EXPECT_TRUE(ScreenShows("Negative numbers to Non-integer"));
  EXPECT_TRUE(ScreenShows(" powers Are NOT Allowed"));
  Key('x');
  EXPECT_TRUE(Plot());
}

TEST_F(PlotGraphTest, NothingToDrawKeepsTheRequest) {
  wb.PlotRequest = true;
  EXPECT_TRUE(Plot());
  EXPECT_TRUE(wb.PlotRequest);
  EXPECT_FALSE(wb.ui.GraphicsActive);
}

TEST_F(PlotGraphTest, MathErrorsOfTheTaskBeforeArePutAside) {
  Parabola();
  wb.MathErrorFlag = true;
  wb.PlotRequest = true;
  Key('x');
  EXPECT_TRUE(Plot());
  EXPECT_FALSE(wb.MathErrorFlag);
}

}  // namespace
}  // namespace velmor::testing
