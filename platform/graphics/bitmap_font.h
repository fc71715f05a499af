#pragma once
// The built-in 8x8 bitmap font of the graphics screen: one glyph for each of
// the 256 code-page-437 codes. A glyph is 8 rows, top first; in each row
// bit 7 is the leftmost pixel.

#include <array>
#include <cstdint>

namespace platform {

constexpr int kGlyphSize = 8;
using Glyph = std::array<std::uint8_t, kGlyphSize>;

const Glyph& GlyphOf(unsigned char code);

}  // namespace platform
