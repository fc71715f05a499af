#include "platform/graphics/bitmap_font.h"

namespace platform {

namespace {

// Filled in from the font's source (see tools/); a blank font until then.
constexpr std::array<Glyph, 256> kFont{};

}  // namespace

const Glyph& GlyphOf(unsigned char code) {
  return kFont[code];
}

}  // namespace platform
