#pragma once
// Reading the 80x25 cells as people see them, for every screen test: a run
// of cells as UTF-8 (box glyphs as their Unicode characters), and a glyph
// repeated, to write the expected rows.

#include <string>

#include "platform/text/cp437.h"
#include "platform/text/text_screen.h"

namespace velmor::testing {

// Columns from..to of row r.
inline std::string Cells(const platform::TextScreen& screen, int r, int from, int to) {
  std::string all;
  for (int c = from; c <= to; ++c)
    platform::AppendUtf8(all, platform::Cp437ToUnicode(screen.At(c, r).ch));
  return all;
}

// The glyph n times.
inline std::string Repeat(const std::string& glyph, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += glyph;
  return out;
}

}  // namespace velmor::testing
