#include "workbench/spreadsheet/cell_editor.h"

#include <string>

#include "platform/text/pc_keys.h"
#include "workbench/screen/line_field.h"

namespace velmor {

int CellEditor(Toolkit& ui, std::string& text, int maximum) {
  namespace key = platform::key;
  const std::size_t limit = maximum > 0 ? static_cast<std::size_t>(maximum) : 0;
  if (text.size() > limit) text.resize(limit);
  LineField field(ui, text, maximum);
  field.CursorToEnd();

  for (;;) {
    field.Draw();
    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    const int code = ui.LastKey;
    if (ui.ExtendedKey) {
      // The arrows end the edit, so that the cursor moves on from the cell
      // at once.
      switch (code) {
        case key::kRight:
          return kCellRight;
        case key::kLeft:
          return kCellLeft;
        case key::kUp:
          return kCellUp;
        case key::kDown:
          return kCellDown;
        default:
          break;
      }
    } else if (code == key::kEnter) {
      return kCellRight;
    } else if (code == ui.EscapeKey) {
      text.clear();
      return kCellEscape;
    }
    // Control characters are not typed into a cell.
    field.Apply(false);
  }
}

}  // namespace velmor
