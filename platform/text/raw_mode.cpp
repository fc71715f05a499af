/*
 * Edits a copy of the saved terminal modes, so every setting not touched here carries over.
 */
#include "platform/text/raw_mode.h"

namespace platform {

termios KeyByKeyModes(const termios& saved, bool whole_screen, cc_t min_bytes) {
  termios modes = saved;
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  // Set explicitly, since the saved modes may have it off.
  modes.c_lflag |= ISIG;
  if (whole_screen) {
    modes.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHONL);
    // CSIZE masks a multi-bit field, so it is cleared before CS8 goes in.
    modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    modes.c_cflag |= CS8;
  }
  modes.c_cc[VMIN] = min_bytes;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace platform
