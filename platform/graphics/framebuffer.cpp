/*
 * Sizes and fills the pixel store; a width or height of zero or less leaves stride and store
 * empty.
 */
#include "platform/graphics/framebuffer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kCacheLine = 64;

// The width rounded up to an odd number of cache lines.
std::size_t StrideFor(int width) {
  const std::size_t lines = (static_cast<std::size_t>(width) + kCacheLine - 1) / kCacheLine;
  // Setting the lowest bit makes the count odd: width 640 takes 10 lines, becomes 11, and gives a
  // stride of 704.
  return (lines | 1) * kCacheLine;
}

}  // namespace

Framebuffer::Framebuffer(int width, int height, std::vector<Rgb> palette)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(width_ > 0 && height_ > 0 ? StrideFor(width_) : 0),
      palette_(std::move(palette)),
      pixels_(stride_ * static_cast<std::size_t>(height_), 0) {}

void Framebuffer::Fill(std::uint8_t index) {
  std::fill(pixels_.begin(), pixels_.end(), index);
}

}  // namespace platform
