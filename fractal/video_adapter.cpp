/*
 * Answers the interrupt 10h calls other than pixel writes: setting a mode, standard or Video 7,
 * and reporting the current one. Both ways of setting go through SetMode, which replaces mode,
 * screen, mask and painted flag together, so the pixel writers in the header find them in
 * agreement.
 */
#include "fractal/video_adapter.h"

#include "fractal/default_palettes.h"

namespace nodra {

VideoAdapter::VideoAdapter() {
  SetMode(3, *StandardMode(3));
}

void VideoAdapter::OtherFunction(Registers& registers) {
  const std::uint8_t function = static_cast<std::uint8_t>(registers.ax >> 8);
  if (function == 0x00) {
    const std::uint8_t number = static_cast<std::uint8_t>(registers.ax);
    if (const auto mode = StandardMode(number)) SetMode(number, *mode);
  } else if (function == 0x0F) {
    // AL the mode, AH the character columns, BH the active page.
    const int columns = mode_.text ? mode_.width : mode_.width / 8;
    // Mode 3 has 80 columns and gives AX 5003h; mode 12h, 640 pixels wide, gives 5012h.
    registers.ax = static_cast<std::uint16_t>(columns << 8 | mode_number_);
    registers.bx = static_cast<std::uint16_t>(registers.bx & 0x00FF);
  } else if (registers.ax == 0x6F05) {
    const std::uint8_t number = static_cast<std::uint8_t>(registers.bx);
    if (const auto mode = Video7Mode(number)) SetMode(number, *mode);
  }
}

void VideoAdapter::SetMode(std::uint8_t number, const VideoMode& mode) {
  mode_number_ = number;
  mode_ = mode;
  painted_ = false;
  if (mode.text) {
    screen_ = platform::Framebuffer();
    colour_mask_ = 0;
    return;
  }
  // Setting a mode clears the screen and loads the mode's colours.
  screen_ = platform::Framebuffer(mode.width, mode.height,
                                  mode.colours == 4    ? CgaPalette()
                                  : mode.colours == 16 ? EgaPalette()
                                                       : VgaPalette());
  // The counts are powers of two, so one less is a bit mask: 16 gives 0Fh, which stores colour 35
  // as 3.
  colour_mask_ = static_cast<std::uint8_t>(mode.colours - 1);
}

}  // namespace nodra
