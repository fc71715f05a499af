// The block-symbol and kitty encodings of a picture.

#include <gtest/gtest.h>

#include "platform/graphics/kitty_encoder.h"
#include "platform/graphics/symbol_encoder.h"
#include "tests/support/png_reader.h"

namespace platform {
namespace {

TEST(SymbolEncoderTest, EachCellShowsTwoPixelsWithColoursSetOnlyWhenTheyChange) {
  // Index 0 is black, 1 red and 2 blue, which is how the expected colour sequences below are to be
  // read.
  Framebuffer image(3, 3, {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}});
  // Row 0: 1 1 2   row 1: 1 0 2   row 2: 2 2 2
  const int pixels[3][3] = {{1, 1, 2}, {1, 0, 2}, {2, 2, 2}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) image.Set(x, y, static_cast<std::uint8_t>(pixels[y][x]));
  }
  // The offsets 4 and 1 count from 0, while the cursor sequence counts rows and columns from 1,
  // hence "2;5H". The reset that closes the first cell row also drops the blue background, so the
  // second row has to set it again.
  EXPECT_EQ(EncodeSymbols(image, 4, 1),
            // Cell row 2, from column 5: red over red is a blank on red; red
            // over black a half block; blue over blue a blank on blue.
            "\x1b[2;5H\x1b[48;2;255;0;0m \x1b[48;2;0;0;0m\x1b[38;2;255;0;0m\u2580"
            "\x1b[48;2;0;0;255m \x1b[0m"
            // The odd last row fills whole cells.
            "\x1b[3;5H\x1b[48;2;0;0;255m   \x1b[0m");
}

TEST(KittyEncoderTest, Base64OfTheStandardExamples) {
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("f"), "Zg==");
  EXPECT_EQ(Base64("fo"), "Zm8=");
  EXPECT_EQ(Base64("foo"), "Zm9v");
  EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
  // The length is passed explicitly because the zero byte would otherwise end the string after its
  // first character.
  EXPECT_EQ(Base64(std::string("\xff\x00\x80", 3)), "/wCA");
}

// Gathers 6 bits per digit and emits a byte once 8 are waiting. For "Zg==", 25 and 32 join to 1632
// in 12 bits, and shifting out the 4 spare ones leaves 102, 'f'. Bits already emitted stay in
// value, but the mask hides them.
std::string Unbase64(const std::string& text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    value = value << 6 | static_cast<unsigned>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

TEST(KittyEncoderTest, PictureGoesAsAPngInChunksUnderOneImageId) {
  std::vector<Rgb> palette(256, Rgb{1, 2, 3});
  palette[2] = Rgb{9, 8, 7};
  Framebuffer image(200, 150, palette);
  unsigned noise = 1;  // too irregular to compress into one chunk
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      // The unsigned product may wrap freely. The top byte spans 0 to 255, so each index has an
      // entry in the 256-colour palette.
      noise = noise * 1103515245u + 12345u;
      image.Set(x, y, static_cast<std::uint8_t>(noise >> 24));
    }
  }
  const std::string out = EncodeKitty(image, 1);
  std::string payload;
  std::size_t at = 0;
  int chunks = 0;
  bool last = false;
  while (at < out.size()) {
    ASSERT_EQ(out.compare(at, 3, "\x1b_G"), 0);
    const std::size_t semicolon = out.find(';', at);
    const std::size_t end = out.find("\x1b\\", at);
    const std::string control = out.substr(at + 3, semicolon - at - 3);
    if (chunks == 0) {
      EXPECT_NE(control.find("a=T"), std::string::npos);
      EXPECT_NE(control.find("f=100"), std::string::npos);
      EXPECT_NE(control.find("i=1"), std::string::npos);
    }
    // Tested before last is updated, so a chunk that follows one marked m=0 stops the test.
    ASSERT_FALSE(last) << "a chunk after the last";
    last = control.find("m=0") != std::string::npos;
    const std::string data = out.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_LE(data.size(), 4096u);
    payload += data;
    at = end + 2;
    ++chunks;
  }
  EXPECT_TRUE(last);
  EXPECT_GT(chunks, 1);
  // The chunks are joined before decoding, since Unbase64 stops at the first '=': padding inside
  // an earlier chunk would cut the PNG short.
  const nodra_test::PngImage png = nodra_test::ReadPngBytes(Unbase64(payload));
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 200);
  EXPECT_EQ(png.height, 150);
  EXPECT_EQ(png.At(7, 3), image.Get(7, 3));
  EXPECT_EQ(png.palette[2], (Rgb{9, 8, 7}));
}

}  // namespace
}  // namespace platform
