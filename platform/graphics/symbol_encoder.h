#pragma once
// Coloured Unicode block symbols: each character cell shows two pixels, one
// above the other, as an upper half block in the top pixel's colour on the
// bottom pixel's colour (24-bit colour escapes). Works in any terminal with
// colour and a font that has the block elements.

#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/text_cells.h"

namespace platform {

// image has two pixel rows per text row; it is drawn with its top left
// corner in cell (left_column, top_row), both 0-based. A cell that text
// holds a character for shows that character in its colour, on the colour
// of the cell's lower pixel.
std::string EncodeSymbols(const Framebuffer& image, int left_column, int top_row,
                          const CellText* text = nullptr);

}  // namespace platform
