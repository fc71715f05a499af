#pragma once
// The glyphs of the five frame styles.

#include <cstdint>

namespace velmor {

struct FrameGlyphs {
  std::uint8_t side, top, bottom, top_left, top_right, bottom_left, bottom_right, left_tee,
      right_tee;
};

// Styles outside 0..4 draw as the blank style.
const FrameGlyphs& FrameGlyphsOf(int style);

}  // namespace velmor
