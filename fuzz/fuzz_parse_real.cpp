// Typed number entries: any bytes must read as a finite number or be refused
// with the value 0, and a whole number must stay within the 16-bit range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/text/number_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  double value = -1.0;
  bool ok = true;
  platform::ParseReal(text, value, ok);
  if (ok && !std::isfinite(value)) std::abort();
  if (!ok && value != 0.0) std::abort();

  // Blanks never change what a number reads as.
  std::string stripped = text;
  platform::StripSpaces(stripped);
  if (stripped.find(' ') != std::string::npos) std::abort();
  double again = -1.0;
  bool ok_again = false;
  platform::ParseReal(stripped, again, ok_again);
  if (ok_again != ok || (ok && again != value)) std::abort();

  int whole = 12345;
  if (platform::ParseWholeNumber(text, whole)) {
    if (whole < -32768 || whole > 32767) std::abort();
    // A whole number is also a real with the same value.
    double real = 0.0;
    bool real_ok = false;
    platform::ParseReal(text, real, real_ok);
    if (!real_ok || real != whole) std::abort();
  } else if (whole != 12345) {
    std::abort();
  }
  return 0;
}
