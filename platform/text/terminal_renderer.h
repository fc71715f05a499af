#pragma once
// Turns the 80x25 text screen into the bytes that show it on a UTF-8
// terminal: code-page-437 glyphs as Unicode characters, the PC's 16 text
// colours and 8 backgrounds as the standard 16-colour SGR codes. It remembers
// what the terminal shows, so each frame sends only the cells that changed.
// A terminal larger than 80x25 shows the screen centred; a smaller one shows
// a request to enlarge it instead. Pure: it builds strings and does no I/O.

#include <array>
#include <string>

#include "platform/text/text_screen.h"

namespace platform {

struct TerminalSize {
  int columns = TextScreen::kColumns;
  int rows = TextScreen::kRows;
  bool operator==(const TerminalSize&) const = default;
};

class TerminalRenderer {
 public:
  static bool Fits(TerminalSize size) {
    return size.columns >= TextScreen::kColumns && size.rows >= TextScreen::kRows;
  }
  // The SGR parameters of a colour attribute, e.g. "97;44" for white on blue.
  static std::string SgrParameters(std::uint8_t attr);

  // The output that brings the terminal, of the given size, from what it
  // showed after the last frame to this screen. Empty when nothing changed.
  std::string Render(const TextScreen& screen, TerminalSize size);
  // Forgets what the terminal shows: the next frame clears and redraws it
  // all (after a resize, or when the program comes back from a suspend).
  void Invalidate() { valid_ = false; }
  bool ShowingEnlargeMessage() const { return valid_ && message_shown_; }

  // The screen's rows down to the cursor's row, for the terminal's normal
  // screen: each row in its colours (cut to the terminal's width), then plain
  // colours and a line end.
  static std::string PrintedRows(const TextScreen& screen, int columns);

 private:
  enum class CursorState { kUnknown, kHidden, kVisible };

  std::string RenderMessage(TerminalSize size);
  void AppendCell(std::string& out, const Cell& cell);

  std::array<std::array<Cell, TextScreen::kColumns>, TextScreen::kRows> shown_{};
  bool valid_ = false;
  bool message_shown_ = false;
  TerminalSize size_;
  int sgr_attr_ = -1;  // colours the terminal writes in now; -1 unknown
  CursorState cursor_ = CursorState::kUnknown;
  int cursor_row_ = 0, cursor_column_ = 0;  // where the shown cursor stands
};

}  // namespace platform
