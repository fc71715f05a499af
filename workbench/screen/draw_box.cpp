/*
 * Draws a frame in the current window from a table of code-page glyphs indexed by style.
 */
#include <array>

#include "workbench/screen/frame_glyphs.h"
#include "workbench/screen/toolkit.h"

namespace velmor {
namespace {

constexpr std::array<FrameGlyphs, 5> kFrames = {{
    {32, 32, 32, 32, 32, 32, 32, 32, 32},
    {179, 196, 196, 218, 191, 192, 217, 195, 180},
    {186, 205, 205, 201, 187, 200, 188, 204, 185},
    {219, 220, 223, 220, 220, 223, 223, 219, 219},
    {32, 205, 205, 205, 205, 205, 205, 32, 32},
}};

}  // namespace

const FrameGlyphs& FrameGlyphsOf(int style) {
  return kFrames[(style >= 0 && style < static_cast<int>(kFrames.size())) ? style : 0];
}

// Clears the window before framing it, so text must be written afterwards; the blank style
// therefore erases a box.
void Toolkit::DrawBox(int style, bool divider) {
  auto& s = Screen();
  const FrameGlyphs& f = FrameGlyphsOf(style);
  const int w = s.WindowWidth();
  const int h = s.WindowHeight();
  s.ClearWindow();
  // Sides and edges stop short of the corners, which get their own glyphs below.
  for (int r = 2; r < h; ++r) {
    s.Poke(1, r, f.side);
    s.Poke(w, r, f.side);
  }
  for (int c = 2; c < w; ++c) {
    s.Poke(c, 1, f.top);
    s.Poke(c, h, f.bottom);
  }
  s.Poke(1, 1, f.top_left);
  s.Poke(w, 1, f.top_right);
  s.Poke(1, h, f.bottom_left);
  s.Poke(w, h, f.bottom_right);
  // Row 3 leaves row 2 free for the title that notices and menus write there.
  if (divider && h >= 3) {
    s.Poke(1, 3, f.left_tee);
    for (int c = 2; c < w; ++c) s.Poke(c, 3, f.top);
    s.Poke(w, 3, f.right_tee);
  }
}

}  // namespace velmor
