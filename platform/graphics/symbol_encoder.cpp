/*
 * Turns each pair of pixel rows into one row of character cells, carrying the current colours from
 * cell to cell so that an escape is sent only on a change.
 */
#include "platform/graphics/symbol_encoder.h"

#include "platform/graphics/true_colour.h"
#include "platform/text/cp437.h"

namespace platform {

std::string EncodeSymbols(const Framebuffer& image, int left_column, int top_row,
                          const CellText* text) {
  std::string out;
  for (int y = 0; y < image.Height(); y += 2) {
    out +=
        "\x1b[" + std::to_string(top_row + y / 2 + 1) + ';' + std::to_string(left_column + 1) + 'H';
    // Colours are set only where they change along the row.
    bool have_fg = false, have_bg = false;
    Rgb fg, bg;
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb top = image.ColourOf(image.Get(x, y));
      // With an odd height the last row has no partner and repeats itself: for height 5, y = 4
      // gives a third text row of plain spaces.
      const Rgb bottom = y + 1 < image.Height() ? image.ColourOf(image.Get(x, y + 1)) : top;
      if (!have_bg || !(bg == bottom)) {
        AppendTrueColour(out, "48", bottom);
        bg = bottom;
        have_bg = true;
      }
      if (text != nullptr && text->At(x, y / 2) != 0) {
        const Rgb shown = image.ColourOf(text->ColourAt(x, y / 2));
        if (!have_fg || !(fg == shown)) {
          AppendTrueColour(out, "38", shown);
          fg = shown;
          have_fg = true;
        }
        AppendUtf8(out, text->At(x, y / 2));
        continue;
      }
      // A space shows background alone, so the foreground last sent stays valid for later cells.
      if (top == bottom) {
        out += ' ';
        continue;
      }
      if (!have_fg || !(fg == top)) {
        AppendTrueColour(out, "38", top);
        fg = top;
        have_fg = true;
      }
      out += "\u2580";
    }
    // This reset is why have_fg and have_bg start false on each row.
    out += "\x1b[0m";
  }
  return out;
}

}  // namespace platform
