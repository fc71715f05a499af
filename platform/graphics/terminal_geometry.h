#pragma once
// The size of the terminal a picture is shown in: character cells and, where
// the terminal tells, the pixel size of one cell.

namespace platform {

struct TerminalGeometry {
  int columns = 80;
  int rows = 24;
  int cell_width = 0;  // pixels; 0 when the terminal does not say
  int cell_height = 0;
  friend bool operator==(const TerminalGeometry&, const TerminalGeometry&) = default;
};

// Asks the terminal behind fd for its size. Cells default to 80x24 when it
// does not answer; the cell size comes from the window's pixel size when the
// terminal reports it, else from window_pixels (an answer to a query, 0x0 if
// none), else stays 0.
TerminalGeometry QueryTerminalGeometry(int fd, int window_pixel_width, int window_pixel_height);

}  // namespace platform
