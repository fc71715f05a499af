#pragma once
// A picture in braille characters: each character cell shows 2 x 4 dots, so
// a line drawing keeps four times the detail of one symbol per cell. The
// picture is reduced to the dot grid by area: a dot is lit when any pixel
// under it differs from the background (index 0), so no thin line or single
// point is lost however far the picture is scaled down. A cell's dots take
// the colour most of its lit pixels have, on the background colour.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace platform {

// The dot grid of a picture reduced to dots_across x dots_down dots: one
// entry per dot, row by row, holding the picture index the dot shows (0
// for an unlit dot).
struct DotGrid {
  int across = 0;
  int down = 0;
  std::vector<std::uint8_t> dots;
  std::uint8_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < across && y < down
               ? dots[static_cast<std::size_t>(y) * across + x]
               : 0;
  }
};
DotGrid ReduceToDots(const Framebuffer& picture, int dots_across, int dots_down);

// The braille cells of the picture reduced to dots_across x dots_down dots
// (whole cells: the last column or row of cells may be partly used), drawn
// with their top left corner in cell (left_column, top_row), both 0-based.
std::string EncodeBraille(const Framebuffer& picture, int dots_across, int dots_down,
                          int left_column, int top_row);

// The braille character for a cell's dots: bit (row * 2 + column) of dots
// set for each lit dot, rows 0..3 from the top, columns 0..1.
char32_t BrailleCharacter(unsigned dots);

}  // namespace platform
