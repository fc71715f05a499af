#include <cstdint>
#include <string>

#include "platform/text/pc_keys.h"
#include "workbench/screen/field_input.h"

namespace velmor {

// The one-line editor: the field starts at the cursor; typing inserts at the
// cursor index, a full field refuses a key with the error beep, and Enter or
// Esc (F10 arrives as Esc) ends the edit.
void EditLine(Toolkit& ui, std::string& text, int maximum, bool keep_on_esc) {
  namespace key = platform::key;
  auto& s = ui.Screen();
  const int c0 = s.WhereX();
  const int r0 = s.WhereY();
  const std::string original = text;
  if (!keep_on_esc) text.clear();
  const std::size_t limit = maximum > 0 ? static_cast<std::size_t>(maximum) : 0;
  std::size_t k = 1;  // cursor index, 1 .. length + 1

  for (;;) {
    if (k < 1) k = 1;
    if (k > text.size() + 1) k = text.size() + 1;
    // The field is drawn cell by cell, so a typed control character shows as
    // its glyph instead of moving the cursor or scrolling the field; the
    // blank behind the text clears the cell a deletion has freed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      const auto glyph = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
      s.Poke(c0 + static_cast<int>(i), r0, glyph);
    }
    s.GotoXY(c0 + static_cast<int>(k) - 1, r0);

    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    const int code = ui.LastKey;
    if (!ui.ExtendedKey) {
      if (code == key::kEnter || code == ui.EscapeKey) break;
      if (code == key::kBackspace) {
        if (k > 1) {
          --k;
          text.erase(k - 1, 1);
        }
      } else if (text.size() < limit) {
        text.insert(k - 1, 1, static_cast<char>(code));
        ++k;
      } else {
        ui.Beep();
      }
      continue;
    }
    switch (code) {
      case key::kLeft:
        if (k > 1) --k;
        break;
      case key::kRight:
        ++k;
        break;
      case key::kHome:
        k = 1;
        break;
      case key::kEnd:
        k = text.size() + 1;
        break;
      case key::kDel:
        if (k <= text.size()) text.erase(k - 1, 1);
        break;
      default:
        break;
    }
  }

  if (!ui.ExtendedKey && ui.LastKey == ui.EscapeKey) text = keep_on_esc ? original : std::string();
}

}  // namespace velmor
