#pragma once
// A picture in braille characters: each character cell shows 2 x 4 dots, so
// a line drawing keeps four times the detail of one symbol per cell. The
// picture is reduced to the dot grid by area: a dot is lit when any pixel
// under it differs from the background (index 0), so no thin line or single
// point is lost however far the picture is scaled down. A cell's dots take
// the colour most of its lit dots have, on the background colour; a cell
// whose dots are all faint (fewer lit pixels than a line across the dot
// would have, as on a dotted grid line) shows that colour at half strength,
// so that dotted lines stay lighter than solid ones.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/text_cells.h"

namespace platform {

// The dot grid of a picture reduced to dots_across x dots_down dots: one
// entry per dot, row by row, holding the picture index the dot shows (0
// for an unlit dot), and whether the dot is faint.
struct DotGrid {
  int across = 0;
  int down = 0;
  std::vector<std::uint8_t> dots;
  std::vector<std::uint8_t> faint;  // 1 for a lit dot with few lit pixels
  std::uint8_t At(int x, int y) const { return Inside(x, y) ? dots[Index(x, y)] : 0; }
  bool Faint(int x, int y) const { return Inside(x, y) && faint[Index(x, y)] != 0; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < across && y < down; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * across + x; }
};
DotGrid ReduceToDots(const Framebuffer& picture, int dots_across, int dots_down);

// The braille cells of the picture reduced to dots_across x dots_down dots
// (whole cells: the last column or row of cells may be partly used), drawn
// with their top left corner in cell (left_column, top_row), both 0-based.
// A cell that text holds a character for (its cells counted from the
// picture's first) shows that character in its colour instead of dots.
std::string EncodeBraille(const Framebuffer& picture, int dots_across, int dots_down,
                          int left_column, int top_row, const CellText* text = nullptr);

// The braille character for a cell's dots: bit (row * 2 + column) of dots
// set for each lit dot, rows 0..3 from the top, columns 0..1.
char32_t BrailleCharacter(unsigned dots);

}  // namespace platform
