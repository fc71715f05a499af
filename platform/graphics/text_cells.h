#pragma once
// The texts of a picture as characters: a graphics screen remembers each
// text it drew (where its box stands, what it says, which way it reads), so
// that a display made of character cells can write the text itself into the
// cells under it instead of dots that no one can read. Pixel displays
// (sixel, kitty) ignore them; the picture holds the drawn glyphs as well.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace platform {

struct TextRun {
  // The box the text's glyphs were drawn in, whole-screen pixels.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string text;       // code-page-437 codes, one byte each
  bool vertical = false;  // reads bottom to top
  // Which side of the box the text was placed by: 0 left, 1 centre, 2
  // right (across the reading direction for vertical text, as drawn).
  int anchor = 0;
  std::uint8_t colour = 15;
};

// The characters laid over a grid of character cells.
struct CellText {
  int columns = 0;
  int rows = 0;
  std::vector<char32_t> characters;  // 0: no text in the cell
  std::vector<std::uint8_t> colours;
  char32_t At(int column, int row) const {
    return Inside(column, row) ? characters[Index(column, row)] : 0;
  }
  std::uint8_t ColourAt(int column, int row) const {
    return Inside(column, row) ? colours[Index(column, row)] : 0;
  }
  bool Inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns && row < rows;
  }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
  }
};

// The runs of a picture of picture_width x picture_height pixels placed
// on the columns x rows cells it is shown in: one character a cell,
// horizontal text along a row from the side it was placed by, vertical text
// down a column (read top to bottom), both centred on their box where they
// were centred. Blanks at a text's ends take no cell. A horizontal run
// keeps one blank cell from other texts on its row, moving up to two cells
// aside for it; a run that finds no room is left out.
CellText PlaceTextRuns(const std::vector<TextRun>& runs, int picture_width, int picture_height,
                       int columns, int rows);

// The picture with the runs' boxes blanked to colour 0, for the dots
// beside the characters.
Framebuffer WithoutText(const Framebuffer& picture, const std::vector<TextRun>& runs);

}  // namespace platform
