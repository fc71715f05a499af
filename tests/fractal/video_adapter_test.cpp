// The emulated adapter answers the video BIOS calls with the modes, sizes,
// colour counts and palettes of the PC adapters it stands in for.

#include "fractal/video_adapter.h"

#include <gtest/gtest.h>

#include <vector>

#include "fractal/video_bios.h"

namespace nodra {
namespace {

// The interrupt is called directly here because get mode answers in both halves of AX: AL holds
// the mode and AH the character columns. For the state at the start, AX must come back as 5003h,
// which is 80 * 256 + 3.
TEST(VideoAdapterTest, StartsInColourTextModeThree) {
  VideoAdapter adapter;
  Registers registers;
  registers.ax = 0x0F00;
  adapter.Interrupt10(registers);
  EXPECT_EQ(registers.ax & 0xFF, 3);
  EXPECT_EQ(registers.ax >> 8, 80);  // character columns
  EXPECT_FALSE(adapter.InGraphicsMode());
  // A width of 0 is how the screen shows that a text mode has no pixels.
  EXPECT_EQ(adapter.Screen().Width(), 0);
}

// One mode setting and what must follow from it. Standard calls carry the mode in the low byte of
// ax and leave bx at 0; the Video 7 calls have the fixed value 6F05h in ax and the mode in bx.
struct ModeCase {
  const char* name;
  std::uint16_t ax, bx;
  int width, height, colours;
  // For Video 7 modes this is the number from bx, not the low byte of ax: 6F05h with 66h must be
  // reported as 66h, not 05h.
  std::uint8_t reported;  // what get mode returns afterwards
};

class ModeSetTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSetTest, GivesTheModesSizeAndColours) {
  const ModeCase& c = GetParam();
  VideoAdapter adapter;
  SetVideoMode(adapter, c.ax, c.bx);
  ASSERT_TRUE(adapter.InGraphicsMode());
  EXPECT_EQ(adapter.Screen().Width(), c.width);
  EXPECT_EQ(adapter.Screen().Height(), c.height);
  // The palette has one entry for each colour of the mode, so its size serves as the colour count.
  EXPECT_EQ(adapter.Screen().Palette().size(), static_cast<std::size_t>(c.colours));
  EXPECT_EQ(GetVideoMode(adapter), c.reported);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllModes, ModeSetTest,
                         ::testing::Values(ModeCase{"Cga", 0x04, 0, 320, 200, 4, 0x04},
                                           ModeCase{"Ega", 0x10, 0, 640, 350, 16, 0x10},
                                           ModeCase{"Vga16", 0x12, 0, 640, 480, 16, 0x12},
                                           ModeCase{"Vga256", 0x13, 0, 320, 200, 256, 0x13},
                                           ModeCase{"Orchid2D", 0x2D, 0, 640, 350, 256, 0x2D},
                                           ModeCase{"Orchid5E", 0x5E, 0, 640, 400, 256, 0x5E},
                                           ModeCase{"Orchid2E", 0x2E, 0, 640, 480, 256, 0x2E},
                                           ModeCase{"Orchid2F", 0x2F, 0, 720, 512, 256, 0x2F},
                                           ModeCase{"Orchid30", 0x30, 0, 800, 600, 256, 0x30},
                                           ModeCase{"Orchid29", 0x29, 0, 800, 600, 16, 0x29},
                                           ModeCase{"Orchid36", 0x36, 0, 960, 720, 16, 0x36},
                                           ModeCase{"Orchid37", 0x37, 0, 1024, 768, 16, 0x37},
                                           ModeCase{"Paradise5F", 0x5F, 0, 640, 480, 256, 0x5F},
                                           ModeCase{"Paradise58", 0x58, 0, 800, 600, 16, 0x58},
                                           ModeCase{"Video7_66", 0x6F05, 0x66, 640, 400, 256, 0x66},
                                           ModeCase{"Video7_67", 0x6F05, 0x67, 640, 480, 256, 0x67},
                                           ModeCase{"Video7_69", 0x6F05, 0x69, 800, 600, 256, 0x69},
                                           ModeCase{"Video7_62", 0x6F05, 0x62, 800, 600, 16, 0x62},
                                           ModeCase{"Video7_65", 0x6F05, 0x65, 1024, 768, 16,
                                                    0x65}),
                         [](const ::testing::TestParamInfo<ModeCase>& p) { return p.param.name; });

TEST(VideoAdapterTest, UnknownModesAndFunctionsLeaveTheAdapterAsItWas) {
  VideoAdapter adapter;
  SetVideoMode(adapter, 0x12, 0);
  // This pixel is the witness. Setting a mode clears the screen, so a 9 still found here shows
  // that a refused call did not even set mode 12h again, which the mode number alone could not
  // tell.
  PutPixel(adapter, 5, 6, 9);
  const Registers unknown[] = {
      {0x0055, 0, 0, 0},       // no such standard mode
      {0x0066, 0, 0, 0},       // a Video 7 number given to the standard function
      {0x6F05, 0x13, 0, 0},    // a standard number given to the Video 7 function
      {0x6F05, 0x70, 0, 0},    // no such Video 7 mode
      {0x6F04, 0x66, 0, 0},    // another Video 7 subfunction
      {0x0B00, 0x0001, 0, 0},  // palette function, not emulated
  };
  // All the calls go to the same adapter, one after another, so the state must survive the whole
  // series. Only ax and bx of each entry are used.
  for (Registers registers : unknown) {
    SetVideoMode(adapter, registers.ax, registers.bx);
    EXPECT_EQ(GetVideoMode(adapter), 0x12) << std::hex << registers.ax << " " << registers.bx;
    EXPECT_EQ(adapter.Screen().Get(5, 6), 9);
  }
}

TEST(VideoAdapterTest, WritePixelIsClippedToTheMode) {
  VideoAdapter adapter;
  SetVideoMode(adapter, 0x04, 0);
  PutPixel(adapter, 319, 199, 3);
  PutPixel(adapter, 320, 0, 3);
  PutPixel(adapter, 0, 200, 3);
  PutPixel(adapter, -1, 0, 3);  // CX = FFFFh
  PutPixel(adapter, 0, -1, 3);
  PutPixel(adapter, 10, 10, 6);  // two colour planes see only the low bits
  EXPECT_EQ(adapter.Screen().Get(319, 199), 3);
  // 6 is 110 in binary; the low two bits are 10, which leaves colour 2.
  EXPECT_EQ(adapter.Screen().Get(10, 10), 2);
  // Counting the lit pixels of the whole screen also catches a write outside it that lands
  // elsewhere, such as column 320 of row 0 turning up as column 0 of row 1. Only the two pixels
  // checked above may be lit.
  int lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) lit += adapter.Screen().Get(x, y) != 0;
  }
  EXPECT_EQ(lit, 2);
}

// A column written at once is the column written pixel by pixel from the
// top with function 0Ch: the same clipping, the same colour planes.
TEST(VideoAdapterTest, WritingAColumnIsWritingEachOfItsPixels) {
  struct Case {
    const char* name;
    std::uint16_t mode;   // AL of function 00h
    std::int16_t column;  // CX: negative columns are FFFFh and beyond
    int rows;             // colours given, from the top
  };
  for (const Case& c :
       {Case{"CGA, inside", 0x04, 10, 150}, Case{"CGA, the whole column", 0x04, 319, 200},
        Case{"CGA, longer than the screen", 0x04, 0, 260},
        Case{"CGA, right of the screen", 0x04, 320, 200}, Case{"CGA, CX = FFFFh", 0x04, -1, 200},
        Case{"EGA, one row", 0x10, 639, 1}, Case{"EGA, no rows", 0x10, 5, 0},
        Case{"VGA 256", 0x13, 100, 200}, Case{"text mode", 0x03, 0, 25}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(c.rows));
    // Neighbouring rows get different colours even after the mode cuts them down, so a column
    // shifted by one row is noticed. Rows 0 to 3 give 5, 42, 79 and 116, whose low two bits are 1,
    // 2, 3 and 0. From row 7 on the cast wraps the value: 264 becomes 8.
    for (std::size_t row = 0; row < colours.size(); ++row)
      colours[row] = static_cast<std::uint8_t>(row * 37 + 5);
    VideoAdapter by_pixel;
    VideoAdapter by_column;
    SetVideoMode(by_pixel, c.mode, 0);
    SetVideoMode(by_column, c.mode, 0);
    for (std::size_t row = 0; row < colours.size(); ++row) {
      PutPixel(by_pixel, c.column, static_cast<std::int16_t>(row), colours[row]);
    }
    PutColumn(by_column, c.column, colours);
    // The painted flag must agree too, including where the column is empty, lies off the screen or
    // meets a text mode.
    EXPECT_EQ(by_column.Painted(), by_pixel.Painted());
    const platform::Framebuffer& want = by_pixel.Screen();
    const platform::Framebuffer& got = by_column.Screen();
    // The sizes must match before the pixels are compared, since the loops take their bounds from
    // one screen and read both.
    ASSERT_EQ(got.Width(), want.Width());
    ASSERT_EQ(got.Height(), want.Height());
    for (int y = 0; y < want.Height(); ++y) {
      for (int x = 0; x < want.Width(); ++x)
        ASSERT_EQ(got.Get(x, y), want.Get(x, y)) << x << "," << y;
    }
  }
}

TEST(VideoAdapterTest, SettingAModeClearsTheScreenAndTheTextModeGivesUpGraphics) {
  VideoAdapter adapter;
  SetVideoMode(adapter, 0x13, 0);
  EXPECT_FALSE(adapter.Painted());
  PutPixel(adapter, 1, 1, 200);
  EXPECT_TRUE(adapter.Painted());
  // Setting the mode that is already in force must clear the screen as well, and the painted flag
  // with it.
  SetVideoMode(adapter, 0x13, 0);
  EXPECT_EQ(adapter.Screen().Get(1, 1), 0);
  EXPECT_FALSE(adapter.Painted());

  SetVideoMode(adapter, 0x03, 0);
  EXPECT_FALSE(adapter.InGraphicsMode());
  EXPECT_EQ(GetVideoMode(adapter), 3);
  PutPixel(adapter, 1, 1, 1);  // no pixels in a text mode
  // The flag was already false after the last graphics mode was set, so a true here could only
  // come from the write in text mode.
  EXPECT_FALSE(adapter.Painted());
}

using platform::Rgb;

TEST(VideoAdapterTest, CgaModeFourHasPaletteOne) {
  VideoAdapter adapter;
  SetVideoMode(adapter, 0x04, 0);
  // The order matters, because a pixel's value is its index in this list.
  const std::vector<Rgb> expected = {{0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}};
  EXPECT_EQ(adapter.Screen().Palette(), expected);
}

TEST(VideoAdapterTest, SixteenColourModesHaveTheEgaColours) {
  // The index is read as bits: 1 adds 170 to blue, 2 to green, 4 to red, and 8 adds 85 to all
  // three. Entry 9 is 8 + 1 and so {85, 85, 255}. Entry 6 is the exception: its green is 85 rather
  // than 170, which makes it brown.
  const std::vector<Rgb> ega = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
  for (std::uint16_t mode : {0x10, 0x12, 0x29, 0x36, 0x37, 0x58}) {
    // A new adapter for each mode keeps a palette left by the previous mode from passing the
    // check.
    VideoAdapter adapter;
    SetVideoMode(adapter, mode, 0);
    EXPECT_EQ(adapter.Screen().Palette(), ega) << std::hex << mode;
  }
}

// The VGA's registers hold six bits a channel: 63 shows as 255, 42 as 170,
// 31 as 125, 28 as 113, 16 as 65.
TEST(VideoAdapterTest, TwoHundredFiftySixColourModesHaveTheVgaDefaultPalette) {
  VideoAdapter adapter;
  SetVideoMode(adapter, 0x13, 0);
  const std::vector<Rgb>& palette = adapter.Screen().Palette();
  ASSERT_EQ(palette.size(), 256u);
  struct Entry {
    int index;
    Rgb colour;
  };
  // Samples at the edges of the palette's blocks: the 16 EGA colours, greys from 16 to 31, then
  // rings of 24 hues from 32 to 247, and black to the end. Entries 32, 56 and 80 begin rings of
  // falling saturation, and 104 and 176 begin the darker sets. Six bits become eight by shifting
  // up two places and repeating the top two bits below: 16 gives 64 + 1 = 65, and 12 gives 48.
  const Entry entries[] = {
      {1, {0, 0, 170}},     {6, {170, 85, 0}},     {15, {255, 255, 255}}, {16, {0, 0, 0}},
      {17, {20, 20, 20}},   {31, {255, 255, 255}}, {32, {0, 0, 255}},     {36, {255, 0, 255}},
      {40, {255, 0, 0}},    {44, {255, 255, 0}},   {48, {0, 255, 0}},     {52, {0, 255, 255}},
      {55, {0, 65, 255}},   {56, {125, 125, 255}}, {80, {182, 182, 255}}, {104, {0, 0, 113}},
      {128, {56, 56, 113}}, {176, {0, 0, 65}},     {247, {44, 48, 65}},   {248, {0, 0, 0}},
      {255, {0, 0, 0}},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(palette[e.index], e.colour) << "entry " << e.index;
  }
  // The other modes are compared with the whole palette of mode 13h, so the entries not sampled
  // above must agree as well.
  for (std::uint16_t mode : {0x2D, 0x5E, 0x2E, 0x2F, 0x30, 0x5F}) {
    VideoAdapter other;
    SetVideoMode(other, mode, 0);
    EXPECT_EQ(other.Screen().Palette(), palette) << std::hex << mode;
  }
}

}  // namespace
}  // namespace nodra
