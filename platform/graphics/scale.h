#pragma once
// Resizing an indexed picture for the screen: each target pixel takes the
// index of the source pixel under its centre, so the palette carries over
// unchanged.

#include "platform/graphics/framebuffer.h"

namespace platform {

Framebuffer ScaleNearest(const Framebuffer& source, int width, int height);

}  // namespace platform
