// nodra's dialogue reads numbers and keys from whatever is typed or piped
// in: any byte stream must be read to its end without a fault. Text that is
// no number stays in the input, as with the C library, until a key read
// takes it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fractal/number_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nodra::InputStream input(std::string_view(reinterpret_cast<const char*>(data), size));
  // Each number read either takes input or leaves it for the key read that
  // follows, which takes one byte, so this many rounds always reach the end.
  for (std::size_t reads = 0; reads <= 2 * size + 2; ++reads) {
    nodra::ScanStatus status;
    if (reads % 2 == 0) {
      double value = 0.0;
      status = nodra::ScanReal(input, value);
    } else {
      std::int16_t value = 0;
      status = nodra::ScanInteger(input, value);
    }
    if (status == nodra::ScanStatus::kEnd) return 0;
    if (status == nodra::ScanStatus::kInterrupted) std::abort();
    if (status == nodra::ScanStatus::kNoNumber) {
      unsigned char key = 0;
      if (input.Peek(key) != nodra::InputStatus::kByte) return 0;
      input.Take();
    }
  }
  std::abort();  // the input was never used up
}
