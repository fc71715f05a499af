#include <string>

#include "platform/text/pc_keys.h"
#include "workbench/screen/field_input.h"
#include "workbench/screen/line_field.h"

namespace velmor {

// The one-line editor: the field starts at the cursor; typing inserts at the
// cursor index (control characters too), a full field refuses a key with the
// error beep, and Enter or Esc (F10 arrives as Esc) ends the edit.
void EditLine(Toolkit& ui, std::string& text, int maximum, bool keep_on_esc) {
  const std::string original = text;
  if (!keep_on_esc) text.clear();
  LineField field(ui, text, maximum);
  for (;;) {
    field.Draw();
    ui.ReadKeyCode(ui.LastKey, ui.ExtendedKey);
    if (!ui.ExtendedKey && (ui.LastKey == platform::key::kEnter || ui.LastKey == ui.EscapeKey))
      break;
    field.Apply(true);
  }
  if (!ui.ExtendedKey && ui.LastKey == ui.EscapeKey) text = keep_on_esc ? original : std::string();
}

}  // namespace velmor
