#pragma once
// An indexed-colour picture: a grid of palette indices plus the palette of
// RGB entries they refer to. Plain data; the display backends and the PNG
// writer read it, graphics adapters and plot screens write it.
//
// Rows are reached through Row(y) only: they lie a stride apart that may be
// longer than the width. Pictures are often painted a column at a time, and
// with rows a power of two bytes apart (1024 pixels wide, say) every pixel
// of a column falls into the same few sets of the processor's cache, which
// makes each store a miss; an odd number of cache lines between rows spreads
// a column over the whole cache.

#include <cstdint>
#include <vector>

namespace platform {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Framebuffer {
 public:
  Framebuffer() = default;
  // A picture of the given size, every pixel index 0.
  Framebuffer(int width, int height, std::vector<Rgb> palette);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  const std::vector<Rgb>& Palette() const { return palette_; }
  void SetPalette(std::vector<Rgb> palette) { palette_ = std::move(palette); }
  // The colour of an index; an index beyond the palette shows as black.
  Rgb ColourOf(std::uint8_t index) const {
    return index < palette_.size() ? palette_[index] : Rgb{};
  }

  // Writes outside the picture are ignored; reads outside it give 0.
  void Set(int x, int y, std::uint8_t index) {
    if (Contains(x, y)) Row(y)[x] = index;
  }
  std::uint8_t Get(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
  // The Width() pixels of row y, left to right.
  const std::uint8_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * stride_;
  }
  std::uint8_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride_; }
  // From a pixel to the one below it, for loops that walk down a column.
  std::size_t Stride() const { return stride_; }

  void Fill(std::uint8_t index);

 private:
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;  // from one row to the next
  std::vector<Rgb> palette_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
