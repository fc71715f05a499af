#include "fractal/default_palettes.h"

#include <array>

namespace nodra {

namespace {

// The VGA's colour registers hold 6 bits per channel.
std::uint8_t SixBitsToEight(int v) {
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

platform::Rgb SixBitColour(int r, int g, int b) {
  return platform::Rgb{SixBitsToEight(r), SixBitsToEight(g), SixBitsToEight(b)};
}

}  // namespace

std::vector<platform::Rgb> CgaPalette() {
  return {{0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}};
}

std::vector<platform::Rgb> EgaPalette() {
  return {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
          {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
          {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
          {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
}

std::vector<platform::Rgb> VgaPalette() {
  std::vector<platform::Rgb> palette = EgaPalette();
  constexpr std::array<int, 16> kGreys = {0,  5,  8,  11, 14, 17, 20, 24,
                                          28, 32, 36, 40, 45, 50, 56, 63};
  for (int grey : kGreys) palette.push_back(SixBitColour(grey, grey, grey));

  // Each ring runs through 24 hues, blue to magenta to red to yellow to
  // green to cyan and back, on the channel ramp low..high.
  struct Ring {
    std::array<int, 5> ramp;  // from the low level up to the high one
  };
  constexpr std::array<Ring, 9> kRings = {{
      {{0, 16, 31, 47, 63}},   // high intensity, full saturation
      {{31, 39, 47, 55, 63}},  // high intensity, moderate
      {{45, 49, 54, 58, 63}},  // high intensity, low
      {{0, 7, 14, 21, 28}},    // medium intensity
      {{14, 17, 21, 24, 28}},
      {{20, 22, 24, 26, 28}},
      {{0, 4, 8, 12, 16}},  // low intensity
      {{8, 10, 12, 14, 16}},
      {{11, 12, 13, 15, 16}},
  }};
  for (const Ring& ring : kRings) {
    const std::array<int, 5>& v = ring.ramp;
    const int lo = v[0], hi = v[4];
    for (int i = 0; i < 5; ++i) palette.push_back(SixBitColour(v[i], lo, hi));   // red rises
    for (int i = 3; i >= 1; --i) palette.push_back(SixBitColour(hi, lo, v[i]));  // blue falls
    for (int i = 0; i < 4; ++i) palette.push_back(SixBitColour(hi, v[i], lo));   // green rises
    for (int i = 4; i >= 1; --i) palette.push_back(SixBitColour(v[i], hi, lo));  // red falls
    for (int i = 0; i < 4; ++i) palette.push_back(SixBitColour(lo, hi, v[i]));   // blue rises
    for (int i = 4; i >= 1; --i) palette.push_back(SixBitColour(lo, v[i], hi));  // green falls
  }
  palette.resize(256, platform::Rgb{0, 0, 0});
  return palette;
}

}  // namespace nodra
