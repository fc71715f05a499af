#include "workbench/plot/plot_display.h"

namespace velmor {

int ShowGraphicsScreen(Workbench& wb) {
  int key = 0;
  bool extended = false;
  wb.ui.ReadKeyCode(key, extended);
  wb.Graphics.LeaveGraphics();
  wb.ui.GraphicsActive = false;
  return key;
}

}  // namespace velmor
