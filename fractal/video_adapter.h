#pragma once
// The emulated video adapter behind nodra's video BIOS calls. It starts in
// 80x25 colour text (mode 3) and answers interrupt 10h through its register
// values: 00h set mode (AL), 0Fh get mode, 0Ch write pixel (AL colour, CX
// column, DX row) and the Video 7 extended mode set 6F05h (mode in BL).
// A graphics mode gives a framebuffer of the mode's size with its default
// palette; nothing is shown here (see PictureMonitor).

#include <algorithm>
#include <cstdint>
#include <span>

#include "fractal/video_modes.h"
#include "platform/graphics/framebuffer.h"

namespace nodra {

struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
};

class VideoAdapter {
 public:
  VideoAdapter();

  // Interrupt 10h. Functions the adapter does not know leave it as it was,
  // and so does a mode number it does not have.
  void Interrupt10(Registers& registers) {
    if ((registers.ax >> 8) == 0x0C) {
      WritePixel(registers.cx, registers.dx, static_cast<std::uint8_t>(registers.ax));
    } else {
      OtherFunction(registers);
    }
  }

  // Function 0Ch for rows 0 to colours.size() - 1 of column, from the top:
  // colours[row] at each row, ignored where function 0Ch ignores it.
  void WriteColumn(std::uint16_t column, std::span<const std::uint8_t> colours) {
    if (mode_.text || column >= mode_.width || colours.empty()) return;
    const std::size_t rows = std::min<std::size_t>(colours.size(), mode_.height);
    // Locals, so that the byte stores cannot be feared to change them.
    const std::uint8_t mask = colour_mask_;
    const std::size_t stride = screen_.Stride();
    std::uint8_t* pixel = screen_.Row(0) + column;
    for (std::size_t row = 0; row < rows; ++row, pixel += stride) {
      *pixel = static_cast<std::uint8_t>(colours[row] & mask);
    }
    painted_ = true;
  }

  // WriteColumn with colours[row] the low byte of counts[row] & mask, in
  // one pass: the painter's thread writes every pixel, and a second pass
  // over the column would cost it as much again as the colours themselves.
  void WriteColumnCounts(std::uint16_t column, std::span<const std::int32_t> counts,
                         std::int32_t mask) {
    if (mode_.text || column >= mode_.width || counts.empty()) return;
    const std::size_t rows = std::min<std::size_t>(counts.size(), mode_.height);
    const std::uint8_t planes = colour_mask_;
    const std::size_t stride = screen_.Stride();
    const std::int32_t* const in = counts.data();
    std::uint8_t* pixel = screen_.Row(0) + column;
    for (std::size_t row = 0; row < rows; ++row, pixel += stride) {
      *pixel = static_cast<std::uint8_t>(static_cast<std::uint8_t>(in[row] & mask) & planes);
    }
    painted_ = true;
  }

  std::uint8_t ModeNumber() const { return mode_number_; }
  bool InGraphicsMode() const { return !mode_.text; }
  const VideoMode& Mode() const { return mode_; }
  // The graphics screen (empty in a text mode).
  const platform::Framebuffer& Screen() const { return screen_; }
  // A pixel was written since the last mode set.
  bool Painted() const { return painted_; }

 private:
  void WritePixel(std::uint16_t column, std::uint16_t row, std::uint8_t colour) {
    if (mode_.text || column >= mode_.width || row >= mode_.height) return;
    // The colour planes see only as many bits as the mode has colours.
    screen_.Row(row)[column] = static_cast<std::uint8_t>(colour & colour_mask_);
    painted_ = true;
  }
  void OtherFunction(Registers& registers);
  void SetMode(std::uint8_t number, const VideoMode& mode);

  std::uint8_t mode_number_ = 3;
  VideoMode mode_;
  std::uint8_t colour_mask_ = 0;
  platform::Framebuffer screen_;
  bool painted_ = false;
};

}  // namespace nodra
