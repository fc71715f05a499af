#pragma once
// Sixel graphics: the picture as one device control string that terminals
// with sixel support draw at the cursor, one pixel per image pixel.

#include <string>

#include "platform/graphics/framebuffer.h"

namespace platform {

// registers: how many colour registers the terminal offers; a picture with
// more colours in use is drawn with that many representative colours.
std::string EncodeSixel(const Framebuffer& image, int registers);

}  // namespace platform
