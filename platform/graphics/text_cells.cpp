#include "platform/graphics/text_cells.h"

#include <algorithm>
#include <cmath>

#include "platform/text/cp437.h"

namespace platform {

CellText PlaceTextRuns(const std::vector<TextRun>& runs, int picture_width, int picture_height,
                       int columns, int rows) {
  CellText cells;
  if (columns <= 0 || rows <= 0 || picture_width <= 0 || picture_height <= 0) return cells;
  cells.columns = columns;
  cells.rows = rows;
  cells.characters.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
  cells.colours.assign(cells.characters.size(), 0);
  // Cells holding a character of a horizontal run.
  std::vector<std::uint8_t> along_row(cells.characters.size(), 0);
  // From a pixel to the cell it is shown in.
  auto column_of = [&](double x) {
    return static_cast<int>(std::floor(x * columns / picture_width));
  };
  auto row_of = [&](double y) { return static_cast<int>(std::floor(y * rows / picture_height)); };
  for (const TextRun& run : runs) {
    const std::size_t first = run.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t last = run.text.find_last_not_of(' ');
    // The blanks cut off move the text's own box along with them.
    const double glyph = run.vertical ? static_cast<double>(run.height) / run.text.size()
                                      : static_cast<double>(run.width) / run.text.size();
    const std::string text = run.text.substr(first, last - first + 1);
    const int n = static_cast<int>(text.size());
    int column = 0, row = 0;
    if (!run.vertical) {
      const double left = run.left + glyph * static_cast<double>(first);
      const double right = run.left + glyph * static_cast<double>(last + 1);
      row = row_of(run.top + run.height / 2.0);
      if (run.anchor == 0) {
        column = column_of(left);
      } else if (run.anchor == 2) {
        column = column_of(right - 1) - n + 1;
      } else {
        column =
            static_cast<int>(std::lround((left + right) / 2.0 * columns / picture_width - n / 2.0));
      }
    } else {
      // Read bottom to top when drawn: the text's first character is at the
      // box's bottom.
      const double bottom = run.top + run.height - glyph * static_cast<double>(first);
      const double top = run.top + run.height - glyph * static_cast<double>(last + 1);
      column = column_of(run.left + run.width / 2.0);
      row = static_cast<int>(std::lround((top + bottom) / 2.0 * rows / picture_height - n / 2.0));
    }
    // A horizontal text keeps a blank cell from the texts beside it on its
    // row, moving a cell or two aside when it must; a text that finds no
    // room is left out.
    auto fits = [&](int at_column, int at_row) {
      for (int i = -1; i <= n; ++i) {
        const int c = run.vertical ? at_column : at_column + i;
        const int r = run.vertical ? at_row + i : at_row;
        const bool own = i >= 0 && i < n;
        if (!own && run.vertical) continue;
        if (!cells.Inside(c, r)) continue;
        if (own ? cells.At(c, r) != 0 : along_row[cells.Index(c, r)] != 0) return false;
      }
      return true;
    };
    bool placed = false;
    for (int shift : {0, 1, -1, 2, -2}) {
      if (run.vertical && shift != 0) break;
      if (fits(column + shift, row)) {
        column += shift;
        placed = true;
        break;
      }
    }
    if (!placed) continue;
    for (int i = 0; i < n; ++i) {
      const int c = run.vertical ? column : column + i;
      const int r = run.vertical ? row + i : row;
      if (!cells.Inside(c, r)) continue;
      cells.characters[cells.Index(c, r)] = Cp437ToUnicode(static_cast<unsigned char>(text[i]));
      cells.colours[cells.Index(c, r)] = run.colour;
      along_row[cells.Index(c, r)] = run.vertical ? 0 : 1;
    }
  }
  return cells;
}

Framebuffer WithoutText(const Framebuffer& picture, const std::vector<TextRun>& runs) {
  Framebuffer out = picture;
  for (const TextRun& run : runs)
    for (int y = std::max(run.top, 0); y < std::min(run.top + run.height, out.Height()); ++y)
      for (int x = std::max(run.left, 0); x < std::min(run.left + run.width, out.Width()); ++x)
        out.Row(y)[x] = 0;
  return out;
}

}  // namespace platform
