/*
 * Builds the escape sequences that take a terminal from its last frame to the next. Render
 * compares each cell with the copy in shown_, sends runs of changed cells through AppendCell and
 * updates the copy as it goes; when the terminal is too small it hands over to RenderMessage. The
 * remembered cells, colours and cursor stay true only if the caller sends every returned string
 * whole and in order. PrintedRows is static and leaves that state alone.
 */
#include "platform/text/terminal_renderer.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/text/cp437.h"

namespace platform {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to
// the terminal's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Unchanged cells between two changed ones are rewritten rather than
// skipped with a cursor move when the gap is at most this wide.
constexpr int kLargestRewrittenGap = 4;

void AppendCursorMove(std::string& out, int row, int column) {
  out += "\x1b[";
  out += std::to_string(row);
  out += ';';
  out += std::to_string(column);
  out += 'H';
}

// Breaks greedily at spaces: at width 10, "Please" and "enlarge" would need 6 + 1 + 7 = 14
// columns, so "enlarge" starts a new line.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  // A single word wider than the terminal still gets its own line and is cut here: at width 5
  // "enlarge" becomes "enlar". The max keeps a negative width from turning into a huge size.
  for (std::string& l : lines)
    if (static_cast<int>(l.size()) > width) l.resize(static_cast<std::size_t>(std::max(width, 0)));
  return lines;
}

}  // namespace

std::string TerminalRenderer::SgrParameters(std::uint8_t attr) {
  const Cell cell{' ', attr};
  const int fg = cell.Foreground();
  // Colours 8 to 15 are the bright ones and use the 90s. Attribute 0x4E has text 14, giving 90 +
  // 3, and background 4, giving 40 + 1: "93;41".
  const int foreground = fg < 8 ? 30 + kAnsiColour[fg] : 90 + kAnsiColour[fg - 8];
  const int background = 40 + kAnsiColour[cell.Background()];
  return std::to_string(foreground) + ";" + std::to_string(background);
}

void TerminalRenderer::AppendCell(std::string& out, const Cell& cell) {
  // Bit 7 plays no part in the SGR codes, so it is masked off and cells differing only there share
  // one colour sequence. The masked value is never negative, so an sgr_attr_ of -1 forces a new
  // sequence.
  const int attr = cell.attr & 0x7F;
  if (attr != sgr_attr_) {
    out += "\x1b[";
    out += SgrParameters(cell.attr);
    out += 'm';
    sgr_attr_ = attr;
  }
  AppendUtf8(out, Cp437ToUnicode(cell.ch));
}

std::string TerminalRenderer::RenderMessage(TerminalSize size) {
  std::string out = "\x1b[?25l\x1b[0m\x1b[2J";
  std::vector<std::string> lines =
      WrapWords("Please enlarge the terminal to at least 80x25", size.columns);
  for (std::string& line : WrapWords(
           "(it is now " + std::to_string(size.columns) + "x" + std::to_string(size.rows) + ")",
           size.columns))
    lines.push_back(std::move(line));
  // Two lines on 10 rows start at (10 - 2) / 2 + 1 = 5. With more lines than rows the max starts
  // at row 1, and the loop drops those that do not fit.
  const int first_row = std::max(1, (size.rows - static_cast<int>(lines.size())) / 2 + 1);
  for (std::size_t i = 0; i < lines.size() && first_row + static_cast<int>(i) <= size.rows; ++i) {
    const int column = std::max(1, (size.columns - static_cast<int>(lines[i].size())) / 2 + 1);
    AppendCursorMove(out, first_row + static_cast<int>(i), column);
    out += lines[i];
  }
  // The message is written in the terminal's default colours, which match no cell attribute, so
  // the next cell drawn must set its own.
  sgr_attr_ = -1;
  cursor_ = CursorState::kHidden;
  return out;
}

std::string TerminalRenderer::Render(const TextScreen& screen, TerminalSize size) {
  // A new size moves the centring offsets and changes the message's text, so nothing already shown
  // can be reused.
  if (!(size == size_)) {
    size_ = size;
    valid_ = false;
  }
  if (!Fits(size)) {
    if (valid_ && message_shown_) return {};
    valid_ = true;
    message_shown_ = true;
    return RenderMessage(size);
  }

  std::string body;
  // A full redraw treats each cell as changed, which also refills shown_ completely; its old
  // contents no longer describe the terminal.
  const bool full = !valid_ || message_shown_;
  if (full) {
    body = "\x1b[0m\x1b[2J";
    sgr_attr_ = -1;
    cursor_ = CursorState::kUnknown;
    valid_ = true;
    message_shown_ = false;
  }
  // Offsets are added to 1-based cells: on a 100x30 terminal top is 2 and left is 10, so cell 1,1
  // lands at row 3, column 11.
  const int top = (size.rows - TextScreen::kRows) / 2;
  const int left = (size.columns - TextScreen::kColumns) / 2;
  // Where the terminal's cursor stands after the last glyph written (row 0:
  // unknown, as after the last column, where terminals differ).
  int at_row = 0, at_column = 0;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    auto& shown_row = shown_[r - 1];
    const auto dirty = [&](int c) { return full || !(screen.At(c, r) == shown_row[c - 1]); };
    int c = 1;
    while (c <= TextScreen::kColumns) {
      if (!dirty(c)) {
        ++c;
        continue;
      }
      int end = c;
      // The distance is measured from the last changed cell, so a run keeps growing. Changes at
      // columns 10 and 14 form one run that rewrites 11 to 13; changes at 10 and 15 form two.
      for (int k = c + 1; k <= TextScreen::kColumns && k - end <= kLargestRewrittenGap; ++k)
        if (dirty(k)) end = k;
      if (at_row != top + r || at_column != left + c) AppendCursorMove(body, top + r, left + c);
      for (int k = c; k <= end; ++k) {
        const Cell& cell = screen.At(k, r);
        AppendCell(body, cell);
        shown_row[k - 1] = cell;
      }
      at_row = end < TextScreen::kColumns ? top + r : 0;
      at_column = left + end + 1;
      c = end + 1;
    }
  }

  std::string out;
  if (!body.empty()) {
    if (cursor_ != CursorState::kHidden) out += "\x1b[?25l";  // no cursor flicker while drawing
    cursor_ = CursorState::kHidden;
    out += body;
  }
  const int want_row = top + screen.CursorRow();
  const int want_column = left + screen.CursorColumn();
  if (screen.CursorVisible()) {
    // Drawing cells has set the state to hidden, so after any drawing this places the cursor again
    // and shows it. With no cell changed and the cursor where it was, the frame stays empty.
    if (cursor_ != CursorState::kVisible || want_row != cursor_row_ ||
        want_column != cursor_column_) {
      AppendCursorMove(out, want_row, want_column);
      if (cursor_ != CursorState::kVisible) out += "\x1b[?25h";
      cursor_ = CursorState::kVisible;
      cursor_row_ = want_row;
      cursor_column_ = want_column;
    }
  } else if (cursor_ != CursorState::kHidden) {
    out += "\x1b[?25l";
    cursor_ = CursorState::kHidden;
  }
  return out;
}

std::string TerminalRenderer::PrintedRows(const TextScreen& screen, int columns) {
  std::string out = "\x1b[0m";
  const int width = std::clamp(columns, 1, TextScreen::kColumns);
  // Rows down to the cursor's: the shell goes on below them, where the
  // program's cursor was.
  for (int r = 1; r <= screen.CursorRow(); ++r) {
    // Each row ends with a colour reset, so the next must set its colours afresh.
    int attr = -1;
    for (int c = 1; c <= width; ++c) {
      const Cell& cell = screen.At(c, r);
      if ((cell.attr & 0x7F) != attr) {
        attr = cell.attr & 0x7F;
        out += "\x1b[";
        out += SgrParameters(cell.attr);
        out += 'm';
      }
      AppendUtf8(out, Cp437ToUnicode(cell.ch));
    }
    // Resetting before the line end keeps the row's background from spilling into a line the
    // terminal scrolls in.
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace platform
