#pragma once
// nodra's three video BIOS calls, made with the register values the PC
// program loads before interrupt 10h.

#include <cstdint>
#include <span>

#include "fractal/video_adapter.h"

namespace nodra {

// AH = 0Fh; the mode number comes back in AL.
inline std::uint8_t GetVideoMode(VideoAdapter& adapter) {
  Registers registers;
  registers.ax = 0x0F00;
  adapter.Interrupt10(registers);
  return static_cast<std::uint8_t>(registers.ax);
}

// AX and BX as given, nothing else set; the result is not checked.
inline void SetVideoMode(VideoAdapter& adapter, std::uint16_t ax, std::uint16_t bx) {
  Registers registers;
  registers.ax = ax;
  registers.bx = bx;
  adapter.Interrupt10(registers);
}

// Function 0Ch on display page 0; nothing is returned or checked.
inline void PutPixel(VideoAdapter& adapter, std::int16_t column, std::int16_t row,
                     std::int16_t colour) {
  Registers registers;
  registers.ax = static_cast<std::uint16_t>(0x0C00 | (colour & 0xFF));
  registers.bx = 0;
  registers.cx = static_cast<std::uint16_t>(column);
  registers.dx = static_cast<std::uint16_t>(row);
  adapter.Interrupt10(registers);
}

// The painter's form of function 0Ch for a whole column: colours[row] at
// rows 0 to colours.size() - 1, top to bottom, each pixel as PutPixel would
// put it.
inline void PutColumn(VideoAdapter& adapter, std::int16_t column,
                      std::span<const std::uint8_t> colours) {
  adapter.WriteColumn(static_cast<std::uint16_t>(column), colours);
}

// PutColumn with the colours the low bytes of counts[row] & mask.
inline void PutColumnCounts(VideoAdapter& adapter, std::int16_t column,
                            std::span<const std::int32_t> counts, std::int32_t mask) {
  adapter.WriteColumnCounts(static_cast<std::uint16_t>(column), counts, mask);
}

}  // namespace nodra
