#pragma once
// Reading a PNG back for the tests: its size, bit depth, palette and the
// palette index of every pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace nodra_test {

struct PngImage {
  bool ok = false;
  std::string error;
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  bool indexed = false;
  std::vector<platform::Rgb> palette;
  std::vector<std::uint8_t> pixels;  // row by row
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

PngImage ReadPngFile(const std::string& path);
PngImage ReadPngBytes(const std::string& bytes);

}  // namespace nodra_test
