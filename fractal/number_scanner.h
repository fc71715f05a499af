#pragma once
// Reading numbers the way the C library's formatted input does (%lf, %d):
// white space, line breaks included, is skipped; then the longest run of
// characters that can still be part of a number is taken, and the first
// character that cannot stays in the input. If the run taken is no number,
// the value is left as it was and the run is gone.

#include <cstdint>

#include "fractal/input_stream.h"

namespace nodra {

enum class ScanStatus { kNumber, kNoNumber, kEnd, kInterrupted };

ScanStatus ScanReal(InputStream& input, double& value);
// The whole number is taken as typed and held to the 16-bit range.
ScanStatus ScanInteger(InputStream& input, std::int16_t& value);

}  // namespace nodra
