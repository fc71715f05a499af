#pragma once
// The kitty graphics protocol: the picture sent as a PNG image in base64
// chunks and placed at the cursor. Sending it again under the same image id
// replaces the picture on the screen.

#include <string>

#include "platform/graphics/framebuffer.h"

namespace platform {

std::string EncodeKitty(const Framebuffer& image, int image_id);

// The sequence that removes every picture this protocol placed.
std::string KittyDeleteAll();

std::string Base64(const std::string& bytes);

}  // namespace platform
