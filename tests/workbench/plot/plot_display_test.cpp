// Showing the graphics screen on the headless console: the picture goes to
// the display, one key brings the text screen back as it was, F10 prints
// the graphics screen, a resize draws the picture again, and every screen
// shown is also saved to the picture file.

#include "workbench/plot/plot_display.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/graphics/null_display.h"
#include "support/headless_workbench.h"

namespace velmor {
namespace {

class PlotDisplayTest : public testing::HeadlessWorkbench {
 protected:
  // A plot-like screen: a frame and one data point.
  void DrawSomething() {
    ASSERT_EQ(wb.Graphics.Start(), platform::kGraphicsOk);
    wb.Graphics.EnterGraphics();
    wb.ui.GraphicsActive = true;
    wb.Graphics.Rectangle(40, 30, 600, 440);
    wb.Graphics.Circle(320, 240, 10);
  }
};

TEST_F(PlotDisplayTest, TheGraphicsScreenIsShownUntilOneKeyAndTheTextComesBack) {
  wb.ui.Screen().GotoXY(1, 1);
  wb.ui.Screen().Write(platform::Utf8ToCp437("Sizing Graphic Display"));
  const platform::TextScreen before = wb.ui.Screen();
  DrawSomething();
  const int presents = backend.Presents();
  Type("x");
  int key = 0;
  ASSERT_TRUE(Runs([&] { key = ShowGraphicsScreen(wb); }));
  EXPECT_EQ(key, 'x');
  // The display was shown the graphics screen as drawn, and ended.
  EXPECT_EQ(pictures.Begins(), 1);
  EXPECT_EQ(pictures.ShowCount(), 1);
  EXPECT_EQ(pictures.Ends(), 1);
  EXPECT_FALSE(pictures.Begun());
  const platform::Framebuffer& shown = pictures.LastPicture();
  ASSERT_EQ(shown.Width(), 640);
  EXPECT_EQ(shown.Get(40, 30), 15);
  EXPECT_EQ(shown.Get(330, 240), 15);
  EXPECT_EQ(shown.Get(320, 240), 0);
  // The text was covered while the picture was up and is shown again.
  EXPECT_EQ(backend.Covers(), 1);
  EXPECT_FALSE(backend.Covered());
  EXPECT_EQ(wb.ui.Screen().RowText(1), before.RowText(1));
  // The key wait presents the text screen while the picture covers it (the
  // terminal draws nothing then); once uncovered it is presented again.
  EXPECT_EQ(backend.CoveredPresents(), 1);
  EXPECT_EQ(backend.Presents() - presents, 2);
  EXPECT_FALSE(wb.ui.GraphicsActive);
  EXPECT_FALSE(wb.Graphics.InGraphics());
}

TEST_F(PlotDisplayTest, AResizeWhileTheKeyIsAwaitedDrawsThePictureAgain) {
  DrawSomething();
  backend.Resize();
  backend.Resize();
  Type(" ");
  ASSERT_TRUE(Runs([&] { ShowGraphicsScreen(wb); }));
  EXPECT_EQ(pictures.ShowCount(), 3);
  EXPECT_EQ(pictures.Begins(), 1);
  // After the plot a resize leaves the display alone.
  backend.Resize();
  Type(" ");
  int key = 0;
  bool extended = false;
  ASSERT_TRUE(Runs([&] { wb.ui.ReadKeyCode(key, extended); }));
  EXPECT_EQ(pictures.ShowCount(), 3);
}

TEST_F(PlotDisplayTest, F10PrintsTheGraphicsScreenAndCountsAsEsc) {
  DrawSomething();
  bool graphics_when_printed = false;
  wb.ui.PrintScreen = [&] { graphics_when_printed = wb.ui.GraphicsActive && pictures.Begun(); };
  Ext(platform::key::kF10);
  int key = 0;
  ASSERT_TRUE(Runs([&] { key = ShowGraphicsScreen(wb); }));
  EXPECT_TRUE(graphics_when_printed);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(pictures.Ends(), 1);
  EXPECT_FALSE(wb.ui.GraphicsActive);
}

TEST_F(PlotDisplayTest, APrinterErrorLeavesTheGraphicsScreenBeforeItsNotice) {
  DrawSomething();
  bool text_when_noticed = false;
  wb.ui.PrintScreen = [&] {
    wb.ui.PrinterErrorNotice();  // leaves graphics, shows the notice, waits
    text_when_noticed = !pictures.Begun() && !backend.Covered() && !wb.ui.GraphicsActive;
  };
  Ext(platform::key::kF10);
  Type(" ");  // the notice's key
  ASSERT_TRUE(Runs([&] { ShowGraphicsScreen(wb); }));
  EXPECT_TRUE(text_when_noticed);
  EXPECT_TRUE(ScreenShows("Printer Error"));
  EXPECT_EQ(pictures.Ends(), 1);  // left once only
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(PlotDisplayTest, AKeyScriptThatEndsStillLeavesTheGraphicsScreen) {
  DrawSomething();
  EXPECT_FALSE(Runs([&] { ShowGraphicsScreen(wb); }));
  EXPECT_FALSE(backend.Covered());
  EXPECT_FALSE(pictures.Begun());
  EXPECT_FALSE(wb.ui.GraphicsActive);
}

TEST_F(PlotDisplayTest, WithoutADisplayTheStartFailsWithItsReason) {
  platform::NullDisplay none;
  ConnectPlotDisplay(wb, &none, "no graphics display (VELMOR_DISPLAY=none)", "");
  const int code = wb.Graphics.Start();
  EXPECT_EQ(code, platform::kGraphicsNoDisplay);
  EXPECT_EQ(wb.Graphics.ResultText(code), "no graphics display (VELMOR_DISPLAY=none)");
}

class PictureFileTest : public PlotDisplayTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmor-picture-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    path_ = directory_ + "/plot.png";
    ConnectPlotDisplay(wb, &pictures, "", path_);
  }
  void TearDown() override {
    unlink(path_.c_str());
    rmdir(directory_.c_str());
  }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int FilesInDirectory() const {
    int count = 0;
    if (DIR* dir = opendir(directory_.c_str())) {
      while (dirent* entry = readdir(dir))
        count += entry->d_name[0] != '.' || entry->d_name[1] > '.';
      closedir(dir);
    }
    return count;
  }
  static int Be32(const std::string& s, std::size_t at) {
    return (static_cast<unsigned char>(s[at]) << 24) |
           (static_cast<unsigned char>(s[at + 1]) << 16) |
           (static_cast<unsigned char>(s[at + 2]) << 8) | static_cast<unsigned char>(s[at + 3]);
  }
  std::string directory_;
  std::string path_;
};

TEST_F(PictureFileTest, EveryScreenShownIsSavedAsAPaletteImageOfTheWholeScreen) {
  DrawSomething();
  Type("a");
  ASSERT_TRUE(Runs([&] { ShowGraphicsScreen(wb); }));
  const std::string png = Contents();
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(Be32(png, 16), 640);
  EXPECT_EQ(Be32(png, 20), 480);
  EXPECT_EQ(png[25], 3);  // colour type: palette
  // The palette holds the 16 colours, white last.
  const std::size_t palette = png.find("PLTE");
  ASSERT_NE(palette, std::string::npos);
  EXPECT_EQ(Be32(png, palette - 4), 48);
  EXPECT_EQ(png.substr(palette + 4 + 45, 3), "\xff\xff\xff");

  // The next plot replaces it, leaving no other file behind.
  const std::string first = png;  // NOLINT(performance-unnecessary-copy-initialization): kept
  DrawSomething();
  wb.Graphics.Line(0, 0, 639, 479);
  Type("b");
  ASSERT_TRUE(Runs([&] { ShowGraphicsScreen(wb); }));
  EXPECT_NE(Contents(), first);
  EXPECT_EQ(FilesInDirectory(), 1);
}

TEST_F(PictureFileTest, AFileThatCannotBeWrittenIsReportedAndThePlotStillShows) {
  ConnectPlotDisplay(wb, &pictures, "", directory_ + "/missing/plot.png");
  DrawSomething();
  EXPECT_NE(SaveGraphicsScreen(wb), "");
  Type("a");
  ASSERT_TRUE(Runs([&] { ShowGraphicsScreen(wb); }));
  EXPECT_EQ(pictures.ShowCount(), 1);
  EXPECT_EQ(FilesInDirectory(), 0);
}

}  // namespace
}  // namespace velmor
