/*
 * Turns an indexed picture into one sixel string: it counts the palette indexes in use, reduces
 * the palette to the registers allowed, writes size and colours, then emits the pixels in bands of
 * six rows. A band is drawn in one pass per register that occurs in it. An empty picture gives an
 * empty string.
 */
#include "platform/graphics/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/graphics/colour_reduction.h"

namespace platform {

namespace {

void AppendNumber(std::string& out, int value) {
  out += std::to_string(value);
}

// Appends count copies of one sixel character, run-length coded when that is
// shorter.
void AppendRun(std::string& out, char sixel, int count) {
  // A coded run takes at least three bytes, so it first pays at four: "!4~" against "~~~~".
  if (count >= 4) {
    out += '!';
    AppendNumber(out, count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// Sixel colours run from 0 to 100; adding 127 rounds to the nearest, so 128 becomes 12927 / 255 =
// 50.
int Percent(std::uint8_t value) {
  return (value * 100 + 127) / 255;
}

}  // namespace

std::string EncodeSixel(const Framebuffer& image, int registers) {
  const int width = image.Width();
  const int height = image.Height();
  std::string out;
  if (width <= 0 || height <= 0) return out;

  std::array<std::uint32_t, 256> uses{};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = image.Row(y);
    for (int x = 0; x < width; ++x) ++uses[row[x]];
  }
  const ReducedPalette palette = ReducePalette(image.Palette(), uses, std::min(registers, 256));
  const int count = static_cast<int>(palette.colours.size());

  // Pixel aspect 1:1, pixels left at 0 keep the background, exact size.
  out += "\x1bP0;1;0q\"1;1;";
  AppendNumber(out, width);
  out += ';';
  AppendNumber(out, height);
  for (int r = 0; r < count; ++r) {
    out += '#';
    AppendNumber(out, r);
    out += ";2;";
    AppendNumber(out, Percent(palette.colours[r].r));
    out += ';';
    AppendNumber(out, Percent(palette.colours[r].g));
    out += ';';
    AppendNumber(out, Percent(palette.colours[r].b));
  }

  // One band of six rows at a time: for each register the band uses, a
  // line of sixels over the columns where it appears.
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(count) * width, 0);
  std::vector<int> first(count, width), last(count, -1);
  for (int top = 0; top < height; top += 6) {
    const int rows = std::min(6, height - top);
    for (int k = 0; k < rows; ++k) {
      const std::uint8_t* row = image.Row(top + k);
      for (int x = 0; x < width; ++x) {
        const int r = palette.register_of[row[x]];
        // Bit k stands for row k of the band, the top row lowest: rows 0 and 2 set give 5, sent as
        // '?' + 5 = 'D'.
        bits[static_cast<std::size_t>(r) * width + x] |= static_cast<std::uint8_t>(1u << k);
        first[r] = std::min(first[r], x);
        last[r] = std::max(last[r], x);
      }
    }
    bool first_line = true;
    for (int r = 0; r < count; ++r) {
      if (last[r] < 0) continue;
      // '$' goes back to the left edge of the same band, so the registers are laid over each
      // other.
      if (!first_line) out += '$';
      first_line = false;
      out += '#';
      AppendNumber(out, r);
      // '?' has no bits set and only moves past the columns before the first one used.
      if (first[r] > 0) AppendRun(out, '?', first[r]);
      std::uint8_t* line = bits.data() + static_cast<std::size_t>(r) * width;
      char run_char = 0;
      int run_length = 0;
      for (int x = first[r]; x <= last[r]; ++x) {
        const char sixel = static_cast<char>('?' + line[x]);
        // Cleared as it is read; with first and last reset below, the next band starts empty
        // without refilling the buffer.
        line[x] = 0;
        if (sixel == run_char) {
          ++run_length;
        } else {
          if (run_length > 0) AppendRun(out, run_char, run_length);
          run_char = sixel;
          run_length = 1;
        }
      }
      AppendRun(out, run_char, run_length);
      first[r] = width;
      last[r] = -1;
    }
    // '-' moves down to the next band; none follows the last one.
    if (top + 6 < height) out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace platform
