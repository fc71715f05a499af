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
  int left = column;
  int right = left + width + 4;
  int top = row;
  int bottom = top + 2;
  if (right > 80) {
    right = 80;
    left = 80 - width - 1;
  }
  if (bottom > 25) {
    bottom = 25;
    top = 23;
  }

  s.SetWindow(left, top, right, bottom);
  ui.DrawBox(style, false);
  ui.InnerWindow();
  s.GotoXY(2, 1);
  s.Write(prompt);
  s.Write(" : ");

  s.SetWindow(left + length + 5, top + 1, right - 1, top + 1);
  EditLine(ui, text, maximum, false);

  s.SetWindow(left, top, right, bottom);
  ui.DrawBox(kFrameBlank, false);
}

}  // namespace velmor
