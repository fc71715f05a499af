/*
 * Two lookup tables turn a mode number into a screen size and colour count. A number without an
 * entry gives nullopt, on which the adapter keeps its present mode and picture. Graphics entries
 * have 4, 16 or 256 colours, and the adapter picks the palette and the pixel mask by that count.
 */
#include "fractal/video_modes.h"

namespace nodra {

std::optional<VideoMode> StandardMode(std::uint8_t number) {
  switch (number) {
    case 0x00:  // 40x25 and 80x25 text, colour and mono
    case 0x01:
      return VideoMode{true, 40, 25, 16};
    case 0x02:
    case 0x03:
    case 0x07:
      // The adapter's constructor dereferences the entry for mode 3 without a check, so it must
      // stay.
      return VideoMode{true, 80, 25, 16};
    case 0x04:  // CGA
      return VideoMode{false, 320, 200, 4};
    case 0x10:  // EGA
      return VideoMode{false, 640, 350, 16};
    case 0x12:  // VGA 16 colours
      return VideoMode{false, 640, 480, 16};
    case 0x13:  // VGA 256 colours
      return VideoMode{false, 320, 200, 256};
    case 0x2D:  // Orchid
      return VideoMode{false, 640, 350, 256};
    case 0x2E:
      return VideoMode{false, 640, 480, 256};
    case 0x2F:
      return VideoMode{false, 720, 512, 256};
    case 0x30:
      return VideoMode{false, 800, 600, 256};
    case 0x29:
      return VideoMode{false, 800, 600, 16};
    case 0x36:
      return VideoMode{false, 960, 720, 16};
    case 0x37:
      return VideoMode{false, 1024, 768, 16};
    case 0x5E:  // Orchid and Paradise/AST
      return VideoMode{false, 640, 400, 256};
    case 0x5F:  // Paradise/AST
      return VideoMode{false, 640, 480, 256};
    // Same screen as 29h; the adapter keeps the number beside the mode, so a query returns the one
    // that was set.
    case 0x58:
      return VideoMode{false, 800, 600, 16};
    default:
      return std::nullopt;
  }
}

// Kept apart from the standard numbers: 62h is found here but is unknown to StandardMode.
std::optional<VideoMode> Video7Mode(std::uint8_t number) {
  switch (number) {
    case 0x62:
      return VideoMode{false, 800, 600, 16};
    case 0x65:
      return VideoMode{false, 1024, 768, 16};
    case 0x66:
      return VideoMode{false, 640, 400, 256};
    case 0x67:
      return VideoMode{false, 640, 480, 256};
    case 0x69:
      return VideoMode{false, 800, 600, 256};
    default:
      return std::nullopt;
  }
}

}  // namespace nodra
