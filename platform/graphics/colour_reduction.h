#pragma once
// Fitting a picture's colours into fewer colour registers than it uses, for
// terminals whose sixel graphics have only a few (16 is common).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace platform {

struct ReducedPalette {
  std::vector<Rgb> colours;                     // at most the number asked for
  std::array<std::uint8_t, 256> register_of{};  // picture index -> entry of colours
};

// Groups the colours in use (uses[i] = pixels with index i) into at most
// registers entries: the group with the largest colour error (weighted by
// pixels) is split along its widest channel where the two parts are closest
// to their means, until every register is used. Each entry is its group's
// weighted mean. With enough registers every colour in use keeps an entry of
// its own, unchanged.
ReducedPalette ReducePalette(const std::vector<Rgb>& palette,
                             const std::array<std::uint32_t, 256>& uses, int registers);

}  // namespace platform
