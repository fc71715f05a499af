#include "platform/text/pc_keys.h"
#include "workbench/screen/screen_print.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

// The next code of the key stream: the keys held while the program waited
// on the printer come first.
int Toolkit::NextKeyCode() {
  if (held_keys_.empty()) return console_.ReadKey();
  const int code = held_keys_.front();
  held_keys_.pop_front();
  return code;
}

void Toolkit::HoldTypedKeys() {
  while (console_.KeyPressed()) held_keys_.push_back(console_.ReadKey());
}

// The one blocking key read. Keys typed ahead are kept for the next read
// (menus flush before they read; fields and prompts take pasted text whole).
void Toolkit::ReadKeyCode(int& key, bool& extended) {
  const int code = NextKeyCode();
  if (code != 0) {
    key = code;
    extended = false;
  } else {
    extended = true;
    key = NextKeyCode();
  }
  if (extended && key == platform::key::kF10) {
    if (PrintScreen) {
      PrintScreen();
    } else if (Printer != nullptr) {
      if (GraphicsActive)
        PrintGraphicsScreen(*this);
      else
        PrintTextScreen(*this);
    }
    key = EscapeKey;
    extended = false;
  }
}

// The keys held during a wait on the printer stay: they were typed after
// the key that started the print.
void Toolkit::FlushKeyboard() {
  while (console_.KeyPressed()) LastKey = console_.ReadKey();
}

bool Toolkit::EscPressed() {
  while (!held_keys_.empty()) {
    LastKey = NextKeyCode();
    if (LastKey == EscapeKey) return true;
  }
  while (console_.KeyPressed()) {
    LastKey = console_.ReadKey();
    if (LastKey == EscapeKey) return true;
  }
  return false;
}

}  // namespace velmor
