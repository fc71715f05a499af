// Asks the terminal on its standard output what pictures it shows, as the
// programs do at start, and says what it chose: for tests that run it in a
// real terminal or multiplexer and then look at what the probe left there.

#include <cstdio>
#include <string>

#include "platform/graphics/display_factory.h"

int main() {
  platform::DisplayRequest request;
  request.fd = 1;
  request.braille = true;
  const platform::OpenedDisplay opened = platform::OpenDisplay(request);
  std::printf("probed: %s\n", std::string(platform::DisplayKindName(opened.kind)).c_str());
  return 0;
}
