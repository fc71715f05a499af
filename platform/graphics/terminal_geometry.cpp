/*
 * Combines the terminal's own size report with a pixel size supplied by the caller, which serves
 * only when the report has none.
 */
#include "platform/graphics/terminal_geometry.h"

#include <sys/ioctl.h>

namespace platform {

TerminalGeometry QueryTerminalGeometry(int fd, int window_pixel_width, int window_pixel_height) {
  TerminalGeometry geometry;
  winsize size{};
  int pixel_width = window_pixel_width;
  int pixel_height = window_pixel_height;
  // A failed call or a zero size keeps the default columns and rows, so the divisions below never
  // divide by zero.
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    geometry.columns = size.ws_col;
    geometry.rows = size.ws_row;
    if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
      pixel_width = size.ws_xpixel;
      pixel_height = size.ws_ypixel;
    }
  }
  if (pixel_width > 0 && pixel_height > 0) {
    geometry.cell_width = pixel_width / geometry.columns;
    geometry.cell_height = pixel_height / geometry.rows;
  }
  return geometry;
}

}  // namespace platform
