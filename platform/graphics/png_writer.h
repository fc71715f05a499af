#pragma once
// Writing an indexed picture as a PNG image with its own palette.

#include <string>

#include "platform/graphics/framebuffer.h"

namespace platform {

// The PNG bytes of the picture; compression 0 (fastest) to 9 (smallest).
// Returns false (and leaves a message in error) if encoding fails.
bool EncodePng(const Framebuffer& picture, int compression, std::string& png, std::string& error);

// Writes the picture to path with the safe save of file_services.h (the
// file is replaced only once the whole image is written; a link is
// followed; anything but a regular file is refused). Returns "" on
// success, else what went wrong.
std::string WritePngFile(const Framebuffer& picture, const std::string& path);

}  // namespace platform
