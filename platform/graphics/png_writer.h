#pragma once
// Writing a picture as a PNG image: an indexed one with its own palette,
// or rows of 32-bit pixels in true colour.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics/framebuffer.h"

namespace platform {

// The PNG bytes of the picture; compression 0 (fastest) to 9 (smallest).
// Returns false (and leaves a message in error) if encoding fails.
bool EncodePng(const Framebuffer& picture, int compression, std::string& png, std::string& error);

// The PNG bytes of height rows of width pixels, each row stride bytes
// after the one before, every pixel 32 bits of blue, green, red and an
// unused byte in memory order (a little-endian xRGB word, as cairo keeps
// its images). Filtered for pictures of flat areas and thin lines, which
// encode quickly and small.
bool EncodeTrueColourPng(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                         int compression, std::string& png, std::string& error);

// Writes the picture to path with the safe save of file_services.h (the
// file is replaced only once the whole image is written; a link is
// followed; anything but a regular file is refused). Returns "" on
// success, else what went wrong.
std::string WritePngFile(const Framebuffer& picture, const std::string& path);

}  // namespace platform
