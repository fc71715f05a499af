/*
 * Fills the picture with background colour 0 and words the start's result code.
 */
#include "workbench/plot/graphics_device.h"

namespace velmor {

int GraphicsDevice::Start() {
  screen_.Fill(0);
  return 0;
}

std::string GraphicsDevice::ResultText(int code) {
  return code == 0 ? "No error" : "Graphics screen not available";
}

}  // namespace velmor
