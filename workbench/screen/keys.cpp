#include "platform/text/pc_keys.h"
#include "workbench/screen/screen_print.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

// The one blocking key read. Keys typed ahead are kept for the next read
// (menus flush before they read; fields and prompts take pasted text whole).
void Toolkit::ReadKeyCode(int& key, bool& extended) {
  const int code = console_.ReadKey();
  if (code != 0) {
    key = code;
    extended = false;
  } else {
    extended = true;
    key = console_.ReadKey();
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

void Toolkit::FlushKeyboard() {
  while (console_.KeyPressed()) LastKey = console_.ReadKey();
}

bool Toolkit::EscPressed() {
  while (console_.KeyPressed()) {
    LastKey = console_.ReadKey();
    if (LastKey == EscapeKey) return true;
  }
  return false;
}

}  // namespace velmor
