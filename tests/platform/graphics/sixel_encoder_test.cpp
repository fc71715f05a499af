// Sixel output, read back by a small decoder as a terminal would draw it.

#include "platform/graphics/sixel_encoder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace platform {
namespace {

// What a terminal draws for one sixel image: the colour of every pixel.
struct Decoded {
  // Taken from the size given in the header, not worked out from the sixel data.
  int width = 0, height = 0;
  // Channels are percentages from 0 to 100, as sent, not 0 to 255.
  std::map<int, Rgb> registers;
  std::vector<int> pixels;  // register numbers, -1 where nothing was drawn
  // Row by row with no bounds check: x and y must lie within the decoded size.
  int RegisterAt(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Leaves i on the first character that is not a digit: "12;" gives 12 with i at the semicolon,
// which the caller must step over. With no digits it gives 0 and i stays put.
int ReadNumber(const std::string& s, std::size_t& i) {
  int v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  return v;
}

// Walks the stream once, keeping the column, the top row of the current band and the selected
// register. A failed check is recorded but does not stop the decoding.
Decoded Decode(const std::string& s) {
  Decoded d;
  std::size_t i = s.find('q');
  EXPECT_EQ(s.substr(0, 2), "\x1bP");
  EXPECT_EQ(s.substr(s.size() - 2), "\x1b\\");
  ++i;
  EXPECT_EQ(s[i], '"');
  ++i;
  ReadNumber(s, i);  // aspect
  ++i;
  ReadNumber(s, i);
  ++i;
  d.width = ReadNumber(s, i);
  ++i;
  d.height = ReadNumber(s, i);
  d.pixels.assign(static_cast<std::size_t>(d.width) * d.height, -1);
  int x = 0, band = 0, colour = 0;
  const std::size_t end = s.size() - 2;
  while (i < end) {
    const char c = s[i];
    // "#1;2;100;100;100" defines register 1 and "#1" alone selects it; either way it is the colour
    // of the sixels that follow.
    if (c == '#') {
      ++i;
      colour = ReadNumber(s, i);
      if (s[i] == ';') {
        ++i;
        EXPECT_EQ(ReadNumber(s, i), 2);  // RGB in percent
        ++i;
        const int r = ReadNumber(s, i);
        ++i;
        const int g = ReadNumber(s, i);
        ++i;
        const int b = ReadNumber(s, i);
        d.registers[colour] = Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
      }
      continue;
    }
    // "!4@" stands for "@@@@"; without the prefix a character counts once.
    int repeat = 1;
    if (c == '!') {
      ++i;
      repeat = ReadNumber(s, i);
    }
    const char sixel = s[i++];
    // '$' returns to column 0 of the same band, so another colour can fill its gaps; '-' also
    // moves six rows down.
    if (sixel == '$') {
      x = 0;
    } else if (sixel == '-') {
      x = 0;
      band += 6;
    } else {
      EXPECT_GE(sixel, '?');
      EXPECT_LE(sixel, '~');
      for (int k = 0; k < repeat; ++k, ++x) {
        for (int bit = 0; bit < 6; ++bit) {
          // The lowest bit is the top row: '@' is '?' + 1 and paints only the band's first row,
          // 'A' only its second. '?' paints nothing but still advances x.
          if (((sixel - '?') >> bit & 1) == 0) continue;
          const int y = band + bit;
          EXPECT_LT(x, d.width);
          EXPECT_LT(y, d.height);
          // EXPECT carries on after a failure, so this condition keeps a stray sixel from writing
          // outside the pixels.
          if (x < d.width && y < d.height) {
            int& pixel = d.pixels[static_cast<std::size_t>(y) * d.width + x];
            EXPECT_EQ(pixel, -1) << "pixel " << x << "," << y << " drawn twice";
            pixel = colour;
          }
        }
      }
    }
  }
  return d;
}

// Adding 127 rounds to the nearest percent: 127 gives 12827 / 255 = 50, where plain division would
// give 49.
int Percent(std::uint8_t v) {
  return (v * 100 + 127) / 255;
}

TEST(SixelEncoderTest, SmallImageIsEncodedExactly) {
  Framebuffer image(6, 1, {{0, 0, 0}, {255, 255, 255}});
  for (int x = 2; x < 6; ++x) image.Set(x, 0, 1);
  EXPECT_EQ(EncodeSixel(image, 256),
            "\x1bP0;1;0q\"1;1;6;1#0;2;0;0;0#1;2;100;100;100#0@@$#1?"
            "?!4@\x1b\\");
}

TEST(SixelEncoderTest, EveryPixelIsDrawnOnceInItsColour) {
  // The fixed seed repeats the same pictures on each run. Heights 7 and 25 end in a partly filled
  // band, while 12 fills exactly two.
  std::mt19937 random(7);
  for (const auto& [width, height, colours] : {std::tuple{1, 1, 2}, std::tuple{13, 7, 16},
                                               std::tuple{40, 25, 256}, std::tuple{64, 12, 4}}) {
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i) {
      palette.push_back(Rgb{static_cast<std::uint8_t>(random()),
                            static_cast<std::uint8_t>(random()),
                            static_cast<std::uint8_t>(random())});
    }
    Framebuffer image(width, height, palette);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Runs of one colour as well as single pixels.
        image.Set(x, y, static_cast<std::uint8_t>(random() % 3 == 0 ? random() % colours : 0));
      }
    }
    const Decoded d = Decode(EncodeSixel(image, 256));
    ASSERT_EQ(d.width, width);
    ASSERT_EQ(d.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int reg = d.RegisterAt(x, y);
        ASSERT_NE(reg, -1) << x << "," << y;
        const Rgb want = palette[image.Get(x, y)];
        // Colours are compared, not register numbers, so the encoder may number its registers
        // freely. at() throws if a pixel uses a register that was never defined.
        const Rgb got = d.registers.at(reg);
        EXPECT_EQ(got, (Rgb{static_cast<std::uint8_t>(Percent(want.r)),
                            static_cast<std::uint8_t>(Percent(want.g)),
                            static_cast<std::uint8_t>(Percent(want.b))}));
      }
    }
  }
}

TEST(SixelEncoderTest, MoreColoursThanRegistersUseOnlyTheRegistersThereAre) {
  // The VGA's grey ramp and hues in 256 colours on a terminal with 16.
  std::vector<Rgb> palette;
  for (int i = 0; i < 256; ++i) {
    palette.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>((i * 7) % 256)});
  }
  // Each colour gets one column through two bands, so the reduction has to cope with all 256 at
  // once.
  Framebuffer image(256, 12, palette);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 256; ++x) image.Set(x, y, static_cast<std::uint8_t>(x));
  }
  const Decoded d = Decode(EncodeSixel(image, 16));
  EXPECT_LE(d.registers.size(), 16u);
  std::set<int> used;
  for (int reg : d.pixels) {
    ASSERT_NE(reg, -1);
    ASSERT_LT(reg, 16);
    used.insert(reg);
  }
  EXPECT_EQ(used.size(), 16u);  // all of them put to use
  // Neighbouring colours of the ramp share registers; far ones do not.
  EXPECT_EQ(d.RegisterAt(0, 0), d.RegisterAt(1, 0));
  EXPECT_NE(d.RegisterAt(0, 0), d.RegisterAt(255, 0));
}

}  // namespace
}  // namespace platform
