#pragma once
// The running program's object: the workbench state together with the
// text-screen toolkit and the graphics device it is shown through, which it
// owns. The program on top makes one (the interactive program on its
// terminal, the command line on a console without one); every task takes it
// as the Workbench it is, and reaches the screen through wb.ui and
// wb.Graphics.

#include "platform/graphics/graphics_device.h"
#include "platform/text/console.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

// The devices, made before the Workbench that refers to them.
struct SessionDevices {
  explicit SessionDevices(platform::Console& console) : toolkit(console) {
    toolkit.GraphicsScreen = &graphics.Screen();
  }
  platform::GraphicsDevice graphics;
  Toolkit toolkit;
};

class Session : private SessionDevices, public Workbench {
 public:
  explicit Session(platform::Console& console)
      : SessionDevices(console), Workbench(toolkit, graphics) {}
};

}  // namespace velmor
