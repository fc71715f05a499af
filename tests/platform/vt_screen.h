#pragma once
// A tiny terminal for tests: it applies the subset of escape sequences the
// terminal backend sends (cursor moves, SGR colours, clear, cursor and mode
// switches) to a grid of characters, so a test can check what a person would
// see on the terminal instead of the bytes that got it there.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

struct VtCell {
  char32_t ch = U' ';
  int fg = 39;  // SGR code of the text colour (39: the terminal's default)
  int bg = 49;  // SGR code of the background (49: default)
};

class VtScreen {
 public:
  VtScreen(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(columns * rows), other_(columns * rows) {}

  void Apply(std::string_view bytes) {
    for (char ch : bytes) Byte(static_cast<std::uint8_t>(ch));
  }

  const VtCell& At(int column, int row) const {
    return cells_[(row - 1) * columns_ + (column - 1)];
  }
  // A row as UTF-8, trailing blanks kept.
  std::string RowText(int row) const {
    std::string out;
    for (int c = 1; c <= columns_; ++c) Utf8(out, At(c, row).ch);
    return out;
  }
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  bool CursorVisible() const { return cursor_visible_; }
  bool AlternateScreen() const { return alternate_; }
  bool AutoWrap() const { return autowrap_; }
  int Glyphs() const { return glyphs_; }  // characters printed so far
  int Bells() const { return bells_; }
  // Sequences this emulator did not understand (a test fails on them).
  const std::vector<std::string>& Unknown() const { return unknown_; }

 private:
  static void Utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
      out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
      out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
      out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
  }

  void Byte(std::uint8_t b) {
    if (state_ == State::kEscape) {
      if (b == '[') {
        state_ = State::kCsi;
        params_.clear();
      } else {
        unknown_.push_back(std::string("ESC ") + static_cast<char>(b));
        state_ = State::kGround;
      }
      return;
    }
    if (state_ == State::kCsi) {
      if (b >= 0x40 && b <= 0x7E) {
        Csi(static_cast<char>(b));
        state_ = State::kGround;
      } else {
        params_.push_back(static_cast<char>(b));
      }
      return;
    }
    if (utf8_left_ > 0) {
      utf8_ = (utf8_ << 6) | (b & 0x3F);
      if (--utf8_left_ == 0) Put(utf8_);
      return;
    }
    if (b == 0x1B) {
      state_ = State::kEscape;
    } else if (b == 0x18) {
      state_ = State::kGround;  // CAN
    } else if (b == '\r') {
      column_ = 1;
    } else if (b == '\n') {
      if (row_ < rows_) {
        ++row_;
      } else {  // scroll up one row
        cells_.erase(cells_.begin(), cells_.begin() + columns_);
        cells_.resize(static_cast<std::size_t>(columns_ * rows_), VtCell{});
      }
    } else if (b == 0x07) {
      ++bells_;
    } else if (b >= 0xF0) {
      utf8_ = b & 0x07;
      utf8_left_ = 3;
    } else if (b >= 0xE0) {
      utf8_ = b & 0x0F;
      utf8_left_ = 2;
    } else if (b >= 0xC0) {
      utf8_ = b & 0x1F;
      utf8_left_ = 1;
    } else if (b >= 0x20) {
      Put(b);
    } else {
      unknown_.push_back("control " + std::to_string(b));
    }
  }

  void Put(char32_t ch) {
    ++glyphs_;
    if (column_ <= columns_ && row_ <= rows_) {
      VtCell& cell = cells_[(row_ - 1) * columns_ + (column_ - 1)];
      cell.ch = ch;
      cell.fg = fg_;
      cell.bg = bg_;
    }
    if (column_ < columns_) ++column_;
  }

  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    int value = -1;
    for (char c : params_) {
      if (c >= '0' && c <= '9') {
        value = (value < 0 ? 0 : value * 10) + (c - '0');
      } else if (c == ';') {
        numbers.push_back(value);
        value = -1;
      }
    }
    numbers.push_back(value);
    return numbers;
  }

  void Csi(char final_byte) {
    const bool private_mode = !params_.empty() && params_[0] == '?';
    const std::vector<int> n = Numbers();
    if (private_mode && (final_byte == 'h' || final_byte == 'l')) {
      const bool on = final_byte == 'h';
      if (n[0] == 25) {
        cursor_visible_ = on;
      } else if (n[0] == 1049) {
        // Like xterm: the cursor is saved and the alternate buffer cleared on
        // the way in, the normal buffer and the cursor come back on the way out.
        if (on != alternate_) {
          std::swap(cells_, other_);
          alternate_ = on;
          if (on) {
            saved_column_ = column_;
            saved_row_ = row_;
          } else {
            column_ = saved_column_;
            row_ = saved_row_;
          }
        }
        if (on) std::fill(cells_.begin(), cells_.end(), VtCell{});
      } else if (n[0] == 7) {
        autowrap_ = on;
      } else {
        unknown_.push_back("mode " + params_);
      }
      return;
    }
    switch (final_byte) {
      case 'H':
        row_ = n.size() > 0 && n[0] > 0 ? n[0] : 1;
        column_ = n.size() > 1 && n[1] > 0 ? n[1] : 1;
        return;
      case 'J':
        if (n[0] == 2) {
          for (VtCell& cell : cells_) cell = VtCell{U' ', 39, bg_};
          return;
        }
        break;
      case 'm':
        for (int v : n) {
          if (v <= 0) {
            fg_ = 39;
            bg_ = 49;
          } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
            fg_ = v;
          } else if (v >= 40 && v <= 47) {
            bg_ = v;
          } else {
            unknown_.push_back("SGR " + std::to_string(v));
          }
        }
        return;
      default:
        break;
    }
    unknown_.push_back("CSI " + params_ + final_byte);
  }

  enum class State { kGround, kEscape, kCsi };
  int columns_, rows_;
  std::vector<VtCell> cells_;
  std::vector<VtCell> other_;  // the buffer not shown (normal or alternate)
  int saved_column_ = 1, saved_row_ = 1;
  int column_ = 1, row_ = 1;
  int fg_ = 39, bg_ = 49;
  bool cursor_visible_ = true;
  bool alternate_ = false;
  bool autowrap_ = true;
  State state_ = State::kGround;
  std::string params_;
  char32_t utf8_ = 0;
  int utf8_left_ = 0;
  int glyphs_ = 0;
  int bells_ = 0;
  std::vector<std::string> unknown_;
};

}  // namespace platform::testing
