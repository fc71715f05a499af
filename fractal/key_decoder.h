#pragma once
// Turning what a terminal sends for a key into the PC's key codes: an
// ordinary key is its character; a cursor, editing or function key, which
// the terminal sends as an escape sequence, becomes 0 followed by the key's
// scan code, as the PC keyboard delivers it.

#include <string_view>
#include <vector>

namespace nodra {

// Whether bytes (starting with ESC) are a complete escape sequence yet:
// ESC [ ... final byte, or ESC O and one byte.
bool EscapeSequenceComplete(std::string_view bytes);

// The PC key codes of one complete escape sequence; empty for sequences that
// stand for no key of the PC keyboard (they are dropped).
std::vector<int> DecodeEscapeSequence(std::string_view sequence);

}  // namespace nodra
