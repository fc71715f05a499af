// Whole runs of nodra and nodra87 with piped input, checked against the
// exact text they must print, and the picture they save read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/fractal/support/program_run.h"
#include "tests/support/png_reader.h"

namespace nodra_test {
namespace {

const std::string kTitle = " Nodra - Mandelbrot and Julia sets\n";
const std::string kCoprocessor = "  this version requires an 8087 Math coprocesser\n\n";
const std::string kMainMenu =
    " Select video adapter to use\n"
    "  C  for CGA 4 color 320x200 images\n"
    "  E  for EGA 16 color 640x350 images\n"
    "  V  for VGA 256 color 320x200 images\n"
    "  O  for Orchid VGA extended modes\n"
    "  P  for Paradise/AST VGA extended modes\n"
    "  7  for Video 7 VGA extended modes\n"
    " Enter : ";
const std::string kSetQuestion =
    " \n\nWould you like a  Julia set\n  or a             Mandelbrot set\n enter   J  or  M :";
const std::string kMandelbrotPrompts =
    "enter Minimum X : enter Maximum X : enter Minimum I : enter Maximum I : "
    " enter Maximum Interations (an integer) :  Enter Modulus [usually 4] : ";
const std::string kJuliaPrompts =
    "enter Minimum X : enter Maximum X : enter Minimum Y : enter Maximum Y : "
    " enter P :  enter Q :  enter Maximum Interations (an integer) :  Enter Modulus [usually 4] : ";

struct Program {
  const char* name;
  const char* path;
  bool coprocessor;
};

class TranscriptTest : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    picture_ = std::filesystem::temp_directory_path() /
               ("nodra_transcript_" + std::to_string(getpid()) + "_" + GetParam().name + ".png");
    std::filesystem::remove(picture_);
  }
  void TearDown() override { std::filesystem::remove(picture_); }

  ProgramRun Run(const std::string& input) {
    return RunProgram(GetParam().path, input,
                      {"NODRA_DISPLAY=none", "NODRA_PICTURE=" + picture_.string()});
  }
  // What every run prints before the adapter is chosen.
  std::string Opening() const {
    return kTitle + "\n" + (GetParam().coprocessor ? kCoprocessor : "") + kMainMenu;
  }
  bool PictureSaved() const { return std::filesystem::exists(picture_); }
  PngImage Picture() const { return ReadPngFile(picture_.string()); }

  std::filesystem::path picture_;
};

TEST_P(TranscriptTest, MandelbrotRunPrintsTheDialogueAndTheReport) {
  const ProgramRun run =
      Run("C"
          "M"
          "-2\n317\n0\n199\n10\n4\n"
          "c");
  EXPECT_EQ(run.out, Opening() + "C\n\n" + kSetQuestion + " Mandelbrot Sets\n\n" +
                         kMandelbrotPrompts + kTitle +
                         "\n\n"
                         " Mandelbrot set at X = -2 to 317\n"
                         "        I = 0  to 199\n"
                         "   Interations = 10    Modulus = 4\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST_P(TranscriptTest, SavedPictureHasTheModesSizePaletteAndColours) {
  // Pixel steps of exactly 1: column k is c = k - 2, row r is c's imaginary part r.
  const ProgramRun run = Run("cm-2\n317\n0\n199\n10\n4\nc");
  ASSERT_EQ(run.status, 0);
  const PngImage png = Picture();
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 320);
  EXPECT_EQ(png.height, 200);
  EXPECT_TRUE(png.indexed);
  EXPECT_EQ(png.bit_depth, 2);
  const std::vector<platform::Rgb> cga = {
      {0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}};
  EXPECT_EQ(png.palette, cga);
  EXPECT_EQ(png.At(0, 0), 1);  // c = -2: one step
  EXPECT_EQ(png.At(1, 0), 2);  // c = -1 never escapes: 10 mod 4
  EXPECT_EQ(png.At(2, 0), 2);  // c = 0
  EXPECT_EQ(png.At(3, 0), 2);  // c = 1: two steps
  EXPECT_EQ(png.At(2, 1), 2);  // c = i never escapes
  EXPECT_EQ(png.At(100, 100), 1);
}

struct MenuCase {
  const char* keys;   // up to and including the mode's key
  const char* shown;  // what follows the main menu's prompt
  int width, height, colours;
};

class MenuTest : public TranscriptTest {
 protected:
  void Check(const MenuCase& c) {
    SCOPED_TRACE(c.keys);
    const ProgramRun run = Run(std::string(c.keys) + "M0\n1\n0\n1\n1\n4\nc");
    EXPECT_EQ(run.out, Opening() + c.shown + "\n\n" + kSetQuestion + " Mandelbrot Sets\n\n" +
                           kMandelbrotPrompts + kTitle +
                           "\n\n Mandelbrot set at X = 0 to 1\n        I = 0  to 1\n"
                           "   Interations = 1    Modulus = 4\n");
    const PngImage png = Picture();
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.palette.size(), static_cast<std::size_t>(c.colours));
  }
};

const std::string kOrchidMenu =
    "Orchid VGA extended modes\n\n"
    "  1   VGA 640x350 x256 colors\n"
    "  2   VGA 640x400 x256 colors\n"
    "  3   VGA 640x480 x256 colors\n"
    "  4   VGA 720x512 x256 colors\n"
    "  5   VGA 800x600 x256 colors\n"
    "  6   EGA 640x350 x16 colors\n"
    "  7   EGA 640x480 x16 colors\n"
    "  8   EGA 800x600 x16 colors\n"
    "  9   EGA 960x720 x16 colors\n"
    "  0   EGA 1024x768 x16 colors\n"
    "   E to exit\n"
    " Enter : ";
const std::string kParadiseMenu =
    " Paradise/AST VGA extended modes\n\n"
    "  2  VGA 640x400x 256 colors\n"
    "  3  VGA 640x480x 256 colors\n"
    "  7  EGA 640x480x 16 colors\n"
    "  8  EGA 800x600x 16 colors\n"
    "   E to exit\n"
    " Enter : ";
const std::string kVideo7Menu =
    " Video 7 VGA extended modes\n\n"
    "  The Video 7 board must be set to switching mode for these modes\n\n"
    "  E  to exit and set board switches\n\n"
    "  2  VGA 640x400x 256 colors\n"
    "  3  VGA 640x480x 256 colors\n"
    "  5  VGA 800x600x 256 colors\n"
    "  7  EGA 640x480x 16 colors\n"
    "  8  EGA 800x600x 16 colors\n"
    "  0  EGA 1024x768x 16 colors\n"
    " Enter : ";

// C, E and V echo themselves; O, P and 7 open their menu unechoed and the
// digit chosen there is echoed. Keys that choose nothing are ignored.
TEST_P(MenuTest, EveryAdapterAndModeSetsItsMode) {
  const MenuCase standard[] = {
      {"C", "C", 320, 200, 4},
      {"e", "e", 640, 350, 16},
      {"xq9V", "V", 320, 200, 256},
  };
  for (const MenuCase& c : standard) Check(c);
  const struct {
    const char* menu_key;
    const std::string* menu;
    const char* digits;
    int sizes[10][3];
  } menus[] = {
      {"o",
       &kOrchidMenu,
       "1234567890",
       {{640, 350, 256},
        {640, 400, 256},
        {640, 480, 256},
        {720, 512, 256},
        {800, 600, 256},
        {640, 350, 16},
        {640, 480, 16},
        {800, 600, 16},
        {960, 720, 16},
        {1024, 768, 16}}},
      {"P",
       &kParadiseMenu,
       "2378",
       {{640, 400, 256}, {640, 480, 256}, {640, 480, 16}, {800, 600, 16}}},
      {"7",
       &kVideo7Menu,
       "235780",
       {{640, 400, 256},
        {640, 480, 256},
        {800, 600, 256},
        {640, 480, 16},
        {800, 600, 16},
        {1024, 768, 16}}},
  };
  for (const auto& m : menus) {
    for (int i = 0; m.digits[i] != 0; ++i) {
      // A key of no entry first ("4" is in no menu but Orchid's; "x" in none).
      const std::string keys = std::string(m.menu_key) + "x" + m.digits[i];
      const std::string shown = *m.menu + m.digits[i];
      Check({keys.c_str(), shown.c_str(), m.sizes[i][0], m.sizes[i][1], m.sizes[i][2]});
    }
  }
}

TEST_P(TranscriptTest, ExitInAnExtendedMenuEndsAtOnceWithoutReport) {
  const struct {
    const char* keys;
    std::string shown;
  } cases[] = {
      {"OE", kOrchidMenu + "  Exit \n\n"},
      {"pe", kParadiseMenu + "  Exit \n\n"},
      {"7xE", kVideo7Menu + "  Exit and set board to switching mode\n\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Run(std::string(c.keys) + "M0\n1\n0\n1\n5\n4\nc");
    EXPECT_EQ(run.out, Opening() + c.shown) << c.keys;
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(PictureSaved());
  }
}

TEST_P(TranscriptTest, AnswersThatDoNotParseKeepTheStartValues) {
  const ProgramRun run =
      Run("VM"
          "abc\n");
  EXPECT_EQ(run.out, Opening() + "V\n\n" + kSetQuestion + " Mandelbrot Sets\n\n" +
                         kMandelbrotPrompts + kTitle +
                         "\n\n Mandelbrot set at X = 0 to 0\n        I = 0  to 0\n"
                         "   Interations = 256    Modulus = 4\n");
  // Region 0 to 0: every pixel is c = 0, which never escapes: 256 mod 256.
  const PngImage png = Picture();
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.At(0, 0), 0);
  EXPECT_EQ(png.At(319, 199), 0);
}

// "1e3" gives the limit 1 and leaves "e3": no modulus, and the "e" is the
// first key the painting sees, which ends it before any pixel.
TEST_P(TranscriptTest, TextLeftByANumberIsReadByTheNextPromptAndThenAsKeys) {
  const ProgramRun run = Run("EM-2\n1\n-1\n1\n1e3\n");
  EXPECT_EQ(run.out, Opening() + "E\n\n" + kSetQuestion + " Mandelbrot Sets\n\n" +
                         kMandelbrotPrompts + kTitle +
                         "\n\n Mandelbrot set at X = -2 to 1\n        I = -1  to 1\n"
                         "   Interations = 1    Modulus = 4\n");
  EXPECT_FALSE(PictureSaved());  // nothing was painted
}

// Beyond the bound everywhere, so every painted pixel has colour 1. The
// line break after the last answer is the first column's key.
TEST_P(TranscriptTest, PictureEndedWhilePaintingIsStillReported) {
  const std::string answers = "CJ10\n20\n10\n20\n0\n0\n5\n4\n";
  const std::string report = kTitle +
                             "\n\n Julia set at X = 10 to 20\n       Y = 10 to 20\n"
                             "     P = 0  , Q = 0\n   Interations = 5    Modulus = 4\n";
  struct Case {
    std::string keys;
    int columns;  // painted before the end
  };
  const Case cases[] = {
      {"E", 1},
      {"xe", 2},
      {std::string("\0E", 2), 1},  // an extended key is taken by its second byte
      {"SEs"
       "xyzE",
       5},  // suspended: E does nothing until S
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ProgramRun run = Run(answers + c.keys);
    EXPECT_EQ(run.out,
              Opening() + "C\n\n" + kSetQuestion + " Julia Sets\n\n" + kJuliaPrompts + report);
    const PngImage png = Picture();
    ASSERT_TRUE(png.ok) << png.error;
    for (int x = 0; x < 320; ++x) {
      ASSERT_EQ(png.At(x, 199), x < c.columns ? 1 : 0) << "column " << x;
    }
  }
}

TEST_P(TranscriptTest, KeysOtherThanJOrMAreIgnoredAtTheSetQuestion) {
  const ProgramRun run =
      Run("Vxyz\nJ"
          "-1.5\n1.5\n-1e-5\n0.000123456789\n-0.75\n1234567\n50\n2.5\nc");
  EXPECT_EQ(run.out,
            Opening() + "V\n\n" + kSetQuestion + " Julia Sets\n\n" + kJuliaPrompts + kTitle +
                "\n\n Julia set at X = -1.5 to 1.5\n       Y = -1e-05 to 0.000123457\n"
                "     P = -0.75  , Q = 1.23457e+06\n   Interations = 50    Modulus = 2.5\n");
}

TEST_P(TranscriptTest, LimitsBeyondSixteenBitsAreHeldToTheLargest) {
  const ProgramRun run = Run("CM10\n11\n10\n11\n100000\n4\nc");
  EXPECT_NE(run.out.find("   Interations = 32767    Modulus = 4\n"), std::string::npos) << run.out;
}

TEST_P(TranscriptTest, EndOfInputEndsTheRunWithTheReport) {
  // At the menu: only the title line is reported.
  EXPECT_EQ(Run("").out, Opening() + kTitle);
  EXPECT_EQ(Run("Oxy").out, Opening() + kOrchidMenu + kTitle);
  // At a prompt: what was read so far; nothing was painted.
  const ProgramRun run = Run("CM-2\n1\n");
  EXPECT_EQ(run.out, Opening() + "C\n\n" + kSetQuestion + " Mandelbrot Sets\n\n" +
                         "enter Minimum X : enter Maximum X : enter Minimum I : " + kTitle +
                         "\n\n Mandelbrot set at X = -2 to 1\n        I = 0  to 0\n"
                         "   Interations = 256    Modulus = 4\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(PictureSaved());
  // After the picture, without a c: the complete picture is reported and saved.
  const ProgramRun complete = Run("CM-2\n1\n-1\n1\n20\n4\n");
  EXPECT_NE(complete.out.find("   Interations = 20    Modulus = 4\n"), std::string::npos);
  EXPECT_TRUE(PictureSaved());
}

TEST_P(TranscriptTest, PictureThatCannotBeSavedIsReportedOnStandardError) {
  const ProgramRun run = RunProgram(GetParam().path, "CM-2\n1\n-1\n1\n5\n4\nc",
                                    {"NODRA_DISPLAY=none", "NODRA_PICTURE=/nonexistent/dir/p.png"});
  EXPECT_NE(run.out.find("   Interations = 5    Modulus = 4\n"), std::string::npos);
  EXPECT_NE(run.err.find("the picture was not saved to /nonexistent/dir/p.png"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.status, 1);
}

// Under a file-size limit the save fails like any other (the limit's
// signal does not end the program): the report is printed, the reason named
// on standard error, and the old picture is left as it was, with no
// temporary file beside it.
TEST_P(TranscriptTest, PictureSaveBeyondTheFileSizeLimitFailsAndTheRunEndsInOrder) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the thread sanitizer's runtime ends under a file-size limit before the program "
                  "starts";
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
  GTEST_SKIP() << "the thread sanitizer's runtime ends under a file-size limit before the program "
                  "starts";
#endif
#endif
  const std::string old_picture = "an old picture";
  {
    std::FILE* file = std::fopen(picture_.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(old_picture.c_str(), file);
    std::fclose(file);
  }
  const ProgramRun run = RunProgram("/bin/sh", "CM-2\n1\n-1\n1\n5\n4\nc",
                                    {"NODRA_DISPLAY=none", "NODRA_PICTURE=" + picture_.string()},
                                    {"-c", "ulimit -f 0; exec \"$0\"", GetParam().path});
  EXPECT_NE(run.out.find("   Interations = 5    Modulus = 4\n"), std::string::npos) << run.out;
  // The reason follows the path (its wording is the save's).
  const std::string failed = "the picture was not saved to " + picture_.string() + ": ";
  const std::size_t at = run.err.find(failed);
  ASSERT_NE(at, std::string::npos) << run.err;
  EXPECT_GT(run.err.size(), at + failed.size() + 1) << run.err;
  EXPECT_EQ(run.status, 1);
  std::FILE* file = std::fopen(picture_.c_str(), "r");
  ASSERT_NE(file, nullptr);
  char text[64] = {};
  const std::size_t length = std::fread(text, 1, sizeof text, file);
  std::fclose(file);
  EXPECT_EQ(std::string(text, length), old_picture);
  for (const auto& entry : std::filesystem::directory_iterator(picture_.parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.rfind(picture_.filename().string() + ".", 0), 0u) << name << " left behind";
  }
}

TEST_P(TranscriptTest, UnknownDisplaySettingIsNamedAndTheRunGoesOn) {
  const ProgramRun run =
      RunProgram(GetParam().path, "CM0\n1\n0\n1\n5\n4\nc", {"NODRA_DISPLAY=hologram"});
  EXPECT_NE(run.err.find("NODRA_DISPLAY=hologram is not one of sixel, kitty, symbols, none"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("   Interations = 5    Modulus = 4\n"), std::string::npos);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);  // output is no terminal: no pictures
}

const Program kPrograms[] = {{"nodra", NODRA_PATH, false}, {"nodra87", NODRA87_PATH, true}};

INSTANTIATE_TEST_SUITE_P(BothBuilds, TranscriptTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& p) { return std::string(p.param.name); });
INSTANTIATE_TEST_SUITE_P(BothBuilds, MenuTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace nodra_test
