#include "platform/graphics/braille_encoder.h"

#include <algorithm>
#include <array>

#include "platform/graphics/true_colour.h"
#include "platform/text/cp437.h"

namespace platform {

namespace {

Rgb HalfWay(const Rgb& a, const Rgb& b) {
  return Rgb{static_cast<std::uint8_t>((a.r + b.r + 1) / 2),
             static_cast<std::uint8_t>((a.g + b.g + 1) / 2),
             static_cast<std::uint8_t>((a.b + b.b + 1) / 2)};
}

// For each of n source positions the dot it falls in, when size source
// positions are spread evenly over dots dots.
std::vector<int> DotOf(int size, int dots) {
  std::vector<int> map(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i)
    map[static_cast<std::size_t>(i)] =
        static_cast<int>(static_cast<long long>(i) * dots / std::max(size, 1));
  return map;
}

// For each dot the first source position under it; with more dots than
// source positions a dot may cover none of its own and shows the one its
// centre lies on.
int SourceOf(int dot, int dots, int size) {
  return static_cast<int>((2LL * dot + 1) * size / (2LL * dots));
}

}  // namespace

DotGrid ReduceToDots(const Framebuffer& picture, int dots_across, int dots_down) {
  DotGrid grid;
  if (dots_across <= 0 || dots_down <= 0 || picture.Width() <= 0 || picture.Height() <= 0)
    return grid;
  grid.across = dots_across;
  grid.down = dots_down;
  const std::size_t count = static_cast<std::size_t>(dots_across) * dots_down;
  grid.dots.assign(count, 0);
  grid.faint.assign(count, 0);
  const int width = picture.Width();
  const int height = picture.Height();
  if (dots_across <= width && dots_down <= height) {
    // Every pixel falls in exactly one dot; the last lit pixel's index wins
    // the dot (a plot has one drawing colour, so any will do).
    const std::vector<int> column_dot = DotOf(width, dots_across);
    const std::vector<int> row_dot = DotOf(height, dots_down);
    std::vector<int> lit(count, 0);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = picture.Row(y);
      const std::size_t start = static_cast<std::size_t>(row_dot[y]) * dots_across;
      std::uint8_t* dots = grid.dots.data() + start;
      int* counts = lit.data() + start;
      for (int x = 0; x < width; ++x) {
        if (row[x] == 0) continue;
        const int dot = column_dot[static_cast<std::size_t>(x)];
        dots[dot] = row[x];
        ++counts[dot];
      }
    }
    // A line across a dot lights as many pixels as the dot is wide (or
    // high); a dotted line a quarter of that.
    std::vector<int> dot_width(static_cast<std::size_t>(dots_across), 0);
    std::vector<int> dot_height(static_cast<std::size_t>(dots_down), 0);
    for (int d : column_dot) ++dot_width[static_cast<std::size_t>(d)];
    for (int d : row_dot) ++dot_height[static_cast<std::size_t>(d)];
    for (int dy = 0; dy < dots_down; ++dy) {
      for (int dx = 0; dx < dots_across; ++dx) {
        const std::size_t i = static_cast<std::size_t>(dy) * dots_across + dx;
        const int across = std::max(dot_width[static_cast<std::size_t>(dx)],
                                    dot_height[static_cast<std::size_t>(dy)]);
        grid.faint[i] = lit[i] > 0 && 2 * lit[i] < across;
      }
    }
    return grid;
  }
  // Enlarging: each dot shows the pixel under its centre.
  for (int dy = 0; dy < dots_down; ++dy)
    for (int dx = 0; dx < dots_across; ++dx)
      grid.dots[static_cast<std::size_t>(dy) * dots_across + dx] =
          picture.Get(SourceOf(dx, dots_across, width), SourceOf(dy, dots_down, height));
  return grid;
}

char32_t BrailleCharacter(unsigned dots) {
  // The braille block numbers its eight dots down the left column (1, 2, 3,
  // then 7 at the bottom) and down the right one (4, 5, 6, then 8).
  static constexpr std::array<unsigned, 8> kBit = {0x01, 0x08, 0x02, 0x10, 0x04, 0x20, 0x40, 0x80};
  unsigned code = 0;
  for (unsigned i = 0; i < 8; ++i)
    if ((dots >> i) & 1) code |= kBit[i];
  return 0x2800 + code;
}

std::string EncodeBraille(const Framebuffer& picture, int dots_across, int dots_down,
                          int left_column, int top_row, const CellText* text) {
  const DotGrid grid = ReduceToDots(picture, dots_across, dots_down);
  if (grid.dots.empty()) return "";
  const int columns = (grid.across + 1) / 2;
  const int rows = (grid.down + 3) / 4;
  const Rgb background = picture.ColourOf(0);
  std::string out;
  out.reserve(static_cast<std::size_t>(columns) * rows * 3 + 64);
  for (int row = 0; row < rows; ++row) {
    out +=
        "\x1b[" + std::to_string(top_row + row + 1) + ';' + std::to_string(left_column + 1) + 'H';
    AppendTrueColour(out, "48", background);
    bool have_fg = false;
    Rgb fg;
    for (int column = 0; column < columns; ++column) {
      if (text != nullptr && text->At(column, row) != 0) {
        const Rgb shown = picture.ColourOf(text->ColourAt(column, row));
        if (!have_fg || !(fg == shown)) {
          AppendTrueColour(out, "38", shown);
          fg = shown;
          have_fg = true;
        }
        AppendUtf8(out, text->At(column, row));
        continue;
      }
      unsigned dots = 0;
      std::array<int, 256> uses{};
      int most = 0;
      std::uint8_t colour = 0;
      bool faint = true;
      for (int i = 0; i < 8; ++i) {
        const int x = column * 2 + i % 2;
        const int y = row * 4 + i / 2;
        const std::uint8_t index = grid.At(x, y);
        if (index == 0) continue;
        dots |= 1u << i;
        faint = faint && grid.Faint(x, y);
        if (++uses[index] > most) {
          most = uses[index];
          colour = index;
        }
      }
      if (dots == 0) {
        out += ' ';
        continue;
      }
      const Rgb shown =
          faint ? HalfWay(picture.ColourOf(colour), background) : picture.ColourOf(colour);
      if (!have_fg || !(fg == shown)) {
        AppendTrueColour(out, "38", shown);
        fg = shown;
        have_fg = true;
      }
      AppendUtf8(out, BrailleCharacter(dots));
    }
    out += "\x1b[0m";
  }
  return out;
}

}  // namespace platform
