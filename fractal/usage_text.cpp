/*
 * Builds the help text as one string, with the program's name put in at the start of each usage
 * line, so that both builds share the wording.
 */
#include "fractal/usage_text.h"

namespace nodra {

std::string UsageText(const std::string& program) {
  // The raw strings print their spaces and line breaks as they stand: the seven spaces before a
  // closing parenthesis match the length of "Usage: ", so the next program name falls under the
  // first. Reindenting this code would shift the printed columns.
  return "Usage: " + program +
         R"(             the dialogue on the standard streams, then the picture
       )" +
         program + R"( --version   the version
       )" +
         program + R"( --help      this text

The dialogue asks for the video adapter and mode, the set (J Julia or
M Mandelbrot), the region, the iteration limit and the escape modulus,
from the keyboard or a pipe; the picture is painted in the terminal.
While it is painted, S suspends and resumes the painting and E ends it;
after it is complete, a lowercase c gives the text screen back and the
report of the picture is printed.

Settings (environment variables):
  NODRA_DISPLAY   sixel, kitty, symbols or none (else decided from the
                  terminal)
  NODRA_THREADS   threads that count the picture, 1 to 256 (else every
                  core the program may run on)
  NODRA_PICTURE   a PNG file the picture is saved to when the run ends

Exit status: 0 after the report, 1 for an unknown argument, 128 + the
signal after Ctrl-C, SIGTERM or SIGHUP.
)";
}

}  // namespace nodra
