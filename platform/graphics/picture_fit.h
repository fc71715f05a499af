#pragma once
// Where a picture goes on the terminal screen and how large it is drawn, so
// that it fills as much of the screen as it can while keeping the shape it
// had on the monitor (4:3 for every PC graphics mode, whatever its pixel
// count).

#include "platform/graphics/terminal_geometry.h"

namespace platform {

struct PictureBox {
  int left_column = 0;  // 0-based cell the picture starts in
  int top_row = 0;
  int width = 0;  // in drawing units (image pixels, or half cells for symbols)
  int height = 0;
  friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

// Fits a picture of aspect (width / height, as seen) into an area of
// units_across x units_down drawing units, one unit being unit_width x
// unit_height in any common measure; units_per_column says how many units
// make one character cell across, to centre the picture by cells.
PictureBox FitPicture(double aspect, int units_across, int units_down, double unit_width,
                      double unit_height, int columns, double units_per_column);

}  // namespace platform
