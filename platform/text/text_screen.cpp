/*
 * Applies text output to a grid of cells inside one window. The cursor is held in absolute 1-based
 * cells and stays within the window, so the code subtracts one to index cells_ without further
 * checks. Text goes through Write, which stores glyphs in the current colours and calls NewLine at
 * the right edge; NewLine calls ScrollUp on the bottom row.
 */
#include "platform/text/text_screen.h"

#include "platform/text/cp437.h"

namespace platform {

TextScreen::TextScreen() {
  for (auto& row : cells_) row.fill(Cell{' ', 0x07});
}

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
  // The other methods index cells_ by these bounds unchecked, so a bad request must leave the old
  // window whole.
  if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom)
    return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  cursor_column_ = left_;
  cursor_row_ = top_;
}

void TextScreen::ClearWindow() {
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = Cell{' ', attr_};
  cursor_column_ = left_;
  cursor_row_ = top_;
}

void TextScreen::InsertLine() {
  // Copies from the bottom up, so each row is read before it is overwritten; the other way round
  // would repeat the cursor row all the way down.
  for (int r = bottom_; r > cursor_row_; --r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = cells_[r - 2][c - 1];
  for (int c = left_; c <= right_; ++c) cells_[cursor_row_ - 1][c - 1] = Cell{' ', attr_};
}

void TextScreen::ClearToEndOfLine() {
  for (int c = cursor_column_; c <= right_; ++c) cells_[cursor_row_ - 1][c - 1] = Cell{' ', attr_};
}

void TextScreen::GotoXY(int column, int row) {
  // In a window spanning columns 10 to 20, column 11 maps to 20 and is accepted, while 12 maps to
  // 21 and is ignored.
  const int c = left_ + column - 1;
  const int r = top_ + row - 1;
  if (column < 1 || row < 1 || c > right_ || r > bottom_) return;
  cursor_column_ = c;
  cursor_row_ = r;
}

void TextScreen::ScrollUp() {
  for (int r = top_; r < bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = cells_[r][c - 1];
  for (int c = left_; c <= right_; ++c) cells_[bottom_ - 1][c - 1] = Cell{' ', attr_};
}

void TextScreen::NewLine() {
  // The column is kept, so a line feed alone moves straight down.
  if (cursor_row_ < bottom_) {
    ++cursor_row_;
  } else {
    ScrollUp();
  }
}

void TextScreen::Write(std::uint8_t ch) {
  switch (ch) {
    case 13:
      cursor_column_ = left_;
      return;
    case 10:
      NewLine();
      return;
    case 8:
      if (cursor_column_ > left_) --cursor_column_;
      return;
    case 7:
      ++bells_;
      return;
    default:
      break;
  }
  // Wrapping happens at once, not at the next glyph: filling the window's bottom-right cell
  // already scrolls it.
  cells_[cursor_row_ - 1][cursor_column_ - 1] = Cell{ch, attr_};
  if (cursor_column_ < right_) {
    ++cursor_column_;
  } else {
    cursor_column_ = left_;
    NewLine();
  }
}

void TextScreen::Write(std::string_view text) {
  for (char ch : text) Write(static_cast<std::uint8_t>(ch));
}

void TextScreen::WriteLine(std::string_view text) {
  // Text that exactly fills a row has wrapped already, so the CR LF leaves an empty row after it.
  Write(text);
  Write(13);
  Write(10);
}

void TextScreen::Poke(int column, int row, std::uint8_t ch) {
  const int c = left_ + column - 1;
  const int r = top_ + row - 1;
  if (column < 1 || row < 1 || c > right_ || r > bottom_) return;
  // No code is treated as control here: 7, 8, 10 and 13 are stored as glyphs too.
  cells_[r - 1][c - 1] = Cell{ch, attr_};
}

std::string TextScreen::RowBytes(int row) const {
  std::string out;
  out.reserve(kColumns);
  // The row is not checked and must be 1 to 25.
  for (const Cell& cell : cells_[row - 1]) out.push_back(static_cast<char>(cell.ch));
  return out;
}

std::string TextScreen::RowText(int row) const {
  std::string out;
  for (const Cell& cell : cells_[row - 1]) AppendUtf8(out, Cp437ToUnicode(cell.ch));
  return out;
}

}  // namespace platform
