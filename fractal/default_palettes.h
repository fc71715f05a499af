#pragma once
// The colours each graphics mode starts with after a mode set: CGA mode 4's
// four colours, the sixteen EGA colours and the VGA's 256-colour table.

#include <vector>

#include "platform/graphics/framebuffer.h"

namespace nodra {

// Black, light cyan, light magenta, white (palette 1, high intensity).
std::vector<platform::Rgb> CgaPalette();
// The sixteen colours of the EGA and of the VGA's 16-colour modes.
std::vector<platform::Rgb> EgaPalette();
// The VGA's default 256 colours: the EGA sixteen, a grey ramp, nine rings
// of 24 hues (three intensities, three saturations each), then black.
std::vector<platform::Rgb> VgaPalette();

}  // namespace nodra
