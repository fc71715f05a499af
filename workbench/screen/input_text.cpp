#include <string>

#include "workbench/screen/field_input.h"

namespace velmor {

// A three-row box at column, row with the prompt, " : " and a field of at
// most maximum characters; the box is blanked when the edit ends.
void InputText(Toolkit& ui, int style, int maximum, int column, int row, const std::string& prompt,
               std::string& text) {
  auto& s = ui.Screen();
  const int length = static_cast<int>(prompt.size());
  const int width = length + maximum + 7;
  // Against the right edge the box spans width + 1 columns, not its own
  // width + 4.
  const BoxCorners box = PlaceOnScreen({column, row, column + width + 4, row + 2}, width + 1);

  ui.BoxWindow(box);
  ui.DrawBox(style, false);
  ui.InnerWindow();
  s.GotoXY(2, 1);
  s.Write(prompt);
  s.Write(" : ");

  s.SetWindow(box.Left + length + 5, box.Top + 1, box.Right - 1, box.Top + 1);
  EditLine(ui, text, maximum, false);

  ui.BoxWindow(box);
  ui.DrawBox(kFrameBlank, false);
}

}  // namespace velmor
