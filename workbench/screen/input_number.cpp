#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text/number_reader.h"
#include "workbench/screen/field_input.h"

namespace velmor {

namespace {

constexpr int kNumberField = 16;

// The number box just below and right of the cursor: the prompt, a field of
// 16 characters, and after Enter or Esc the entry shown again without
// blanks. Returns that entry; the edit window stays current.
std::string EditNumber(Toolkit& ui, int style, const std::string& prompt) {
  auto& s = ui.Screen();
  const int length = static_cast<int>(prompt.size());
  const int w = length + kNumberField;
  const int column = s.CursorColumn() + 1;
  const int row = s.CursorRow() + 1;
  // Pushed back against the right edge at its full width: a narrower box
  // would leave the field too short for its 16 characters and the blank
  // behind them, and the one-row field would scroll away while typing.
  const BoxCorners box = PlaceOnScreen({column, row, column + w + 4, row + 2});

  ui.BoxWindow(box);
  ui.DrawBox(style, false);
  ui.InnerWindow();
  s.GotoXY(2, 1);
  s.Write(prompt);

  s.SetWindow(box.Left + length + 2, box.Top + 1, box.Right - 1, box.Top + 1);
  std::string text;
  EditLine(ui, text, kNumberField, false);

  s.ClearWindow();
  platform::StripSpaces(text);
  for (std::size_t i = 0; i < text.size(); ++i)
    s.Poke(static_cast<int>(i) + 1, 1, static_cast<std::uint8_t>(text[i]));
  s.GotoXY(std::min(static_cast<int>(text.size()) + 1, s.WindowWidth()), 1);
  return text;
}

}  // namespace

void InputInteger(Toolkit& ui, int style, const std::string& prompt, int& value) {
  const std::string text = EditNumber(ui, style, prompt);
  int number = 0;
  if (platform::ParseWholeNumber(text, number)) value = number;
}

void InputReal(Toolkit& ui, int style, const std::string& prompt, double& value, bool& ok) {
  platform::ParseReal(EditNumber(ui, style, prompt), value, ok);
}

}  // namespace velmor
