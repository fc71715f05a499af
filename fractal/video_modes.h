#pragma once
// The video modes the emulated adapter knows: the standard text and
// graphics modes, the Orchid and Paradise/AST extended mode numbers (set
// through the standard mode-set function) and the Video 7 extended modes
// (set through its own function with the mode in BL).

#include <cstdint>
#include <optional>

namespace nodra {

struct VideoMode {
  bool text = false;
  int width = 0;  // pixels (text modes: character columns)
  int height = 0;
  int colours = 0;
};

// A mode number as AL carries it to function 00h.
std::optional<VideoMode> StandardMode(std::uint8_t number);
// A mode number as BL carries it to the Video 7 function 6F05h.
std::optional<VideoMode> Video7Mode(std::uint8_t number);

}  // namespace nodra
