#include "workbench/spreadsheet/cell_editor.h"

#include <cstdint>
#include <string>

#include "platform/text/pc_keys.h"

namespace velmor {

int CellEditor(Toolkit& ui, std::string& text, int maximum) {
  namespace key = platform::key;
  auto& s = ui.Screen();
  const int c0 = s.WhereX();
  const int r0 = s.WhereY();
  const std::size_t limit = maximum > 0 ? static_cast<std::size_t>(maximum) : 0;
  if (text.size() > limit) text.resize(limit);
  std::size_t k = text.size() + 1;  // cursor index, 1 .. length + 1

  for (;;) {
    // The text and one blank behind it, which clears the cell a deletion
    // has freed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      const auto glyph = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
      s.Poke(c0 + static_cast<int>(i), r0, glyph);
    }
    s.GotoXY(c0 + static_cast<int>(k) - 1, r0);

    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    const int code = ui.LastKey;
    if (ui.ExtendedKey) {
      switch (code) {
        case key::kRight:
          return kCellRight;
        case key::kLeft:
          return kCellLeft;
        case key::kUp:
          return kCellUp;
        case key::kDown:
          return kCellDown;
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
      continue;
    }
    if (code == key::kEnter) return kCellRight;
    if (code == ui.EscapeKey) {
      text.clear();
      return kCellEscape;
    }
    if (code == key::kBackspace) {
      if (k > 1) {
        --k;
        text.erase(k - 1, 1);
      }
    } else if (code >= 32 && code != 127) {
      if (text.size() < limit) {
        text.insert(k - 1, 1, static_cast<char>(code));
        ++k;
      } else {
        ui.Beep();
      }
    }
  }
}

}  // namespace velmor
