#pragma once
// Fitting a picture's colours into fewer colour registers than it uses, for
// terminals whose sixel graphics have only a few (16 is common).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace platform {

struct ReducedPalette {
  std::vector<Rgb> colours;                 // at most the number asked for
  std::array<std::uint8_t, 256> register_of{};  // picture index -> entry of colours
};

// Groups the colours in use (uses[i] = pixels with index i) into at most
// registers entries by repeatedly splitting the group with the widest colour
// range at its weighted median. With enough registers every colour in use
// keeps an entry of its own, unchanged.
ReducedPalette ReducePalette(const std::vector<Rgb>& palette,
                             const std::array<std::uint32_t, 256>& uses, int registers);

}  // namespace platform
