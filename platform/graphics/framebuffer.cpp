#include "platform/graphics/framebuffer.h"

#include <algorithm>

namespace platform {

Framebuffer::Framebuffer(int width, int height, std::vector<Rgb> palette)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

void Framebuffer::Fill(std::uint8_t index) {
  std::fill(pixels_.begin(), pixels_.end(), index);
}

}  // namespace platform
