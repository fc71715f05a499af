#pragma once
// The 80x25 text screen as plain data: a grid of cells, each a code-page-437
// character with a colour attribute, plus the current window, cursor and
// colours. It performs no I/O; a backend turns it into terminal output and
// tests read its cells directly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  // Low nibble: text colour 0..15; bits 4..6: background 0..7.
  std::uint8_t attr = 0x07;

  int Foreground() const { return attr & 0x0F; }
  int Background() const { return (attr >> 4) & 0x07; }
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen();

  // Window in absolute cells (1-based, inclusive). A request with corners out
  // of order or off the screen is ignored. The cursor moves to the window's
  // top-left cell.
  void SetWindow(int left, int top, int right, int bottom);
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }
  int WindowWidth() const { return right_ - left_ + 1; }
  int WindowHeight() const { return bottom_ - top_ + 1; }

  // Blanks the window in the current colours; cursor to 1,1.
  void ClearWindow();
  // Inserts a blank line at the cursor row; lower rows move down and the
  // window's bottom row is lost.
  void InsertLine();
  // Clears from the cursor to the end of its row inside the window.
  void ClearToEndOfLine();

  // Cursor, relative to the window. A position outside the window is ignored.
  void GotoXY(int column, int row);
  int WhereX() const { return cursor_column_ - left_ + 1; }
  int WhereY() const { return cursor_row_ - top_ + 1; }
  int CursorColumn() const { return cursor_column_; }  // absolute
  int CursorRow() const { return cursor_row_; }        // absolute
  // Whether the blinking cursor is shown at the cursor cell (it is at start,
  // as on the PC); a backend hides it when it is switched off.
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  bool CursorVisible() const { return cursor_visible_; }

  void SetTextColour(int colour) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x0F));
  }
  void SetBackground(int colour) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x07) << 4));
  }
  std::uint8_t Attribute() const { return attr_; }

  // Writes at the cursor in the current colours. Output wraps at the window's
  // right edge and the window scrolls up one row below its bottom row.
  // Carriage return (13), line feed (10) and backspace (8) move the cursor;
  // bell (7) is counted in BellCount() and writes nothing; every other code is
  // a glyph.
  void Write(std::uint8_t ch);
  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // text, then CR LF

  // Puts a glyph at a window-relative cell in the current colours without
  // moving the cursor or scrolling (frames fill their bottom-right cell so).
  void Poke(int column, int row, std::uint8_t ch);

  // Read-back, absolute 1-based cells.
  const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
  // A row's characters as code-page-437 bytes.
  std::string RowBytes(int row) const;
  // A row as UTF-8, for tests and logs.
  std::string RowText(int row) const;

  // Video mode of the adapter the screen belongs to: 3 (colour) here.
  int VideoMode() const { return 3; }

  int BellCount() const { return bells_; }

 private:
  void NewLine();
  void ScrollUp();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
  int cursor_column_ = 1, cursor_row_ = 1;
  bool cursor_visible_ = true;
  std::uint8_t attr_ = 0x07;
  int bells_ = 0;
};

}  // namespace platform
