#pragma once
// The terminal escape that sets a 24-bit text colour, for the encoders that
// draw a picture out of coloured characters.

#include <string>

#include "platform/graphics/framebuffer.h"

namespace platform {

// Appends ESC [ which ;2; r ; g ; b m: which is "38" for the foreground and
// "48" for the background.
void AppendTrueColour(std::string& out, const char* which, const Rgb& c);

}  // namespace platform
