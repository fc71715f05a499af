/*
 * Writes the colour parts as decimal numbers: "38" with 255, 0, 128 gives ESC [38;2;255;0;128m.
 */
#include "platform/graphics/true_colour.h"

namespace platform {

void AppendTrueColour(std::string& out, const char* which, const Rgb& c) {
  out += "\x1b[";
  out += which;
  out += ";2;";
  out += std::to_string(c.r);
  out += ';';
  out += std::to_string(c.g);
  out += ';';
  out += std::to_string(c.b);
  out += 'm';
}

}  // namespace platform
