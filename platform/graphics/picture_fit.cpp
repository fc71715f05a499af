/*
 * Finds the largest box of the wanted shape that fits the area, then centres it across by whole
 * cells; the top row stays 0.
 */
#include "platform/graphics/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

PictureBox FitPicture(double aspect, int units_across, int units_down, double unit_width,
                      double unit_height, int columns, double units_per_column) {
  PictureBox box;
  if (units_across <= 0 || units_down <= 0 || aspect <= 0 || unit_width <= 0 || unit_height <= 0) {
    return box;
  }
  // Widest picture whose height still fits.
  const double width_for_full_height = units_down * unit_height * aspect / unit_width;
  // With square units and aspect 4:3, an 800x480 area gives 640x480; only 320 units across clamp
  // the width to 320, and the height follows as 240.
  box.width = std::clamp(static_cast<int>(std::lround(width_for_full_height)), 1, units_across);
  const double height = box.width * unit_width / (aspect * unit_height);
  box.height = std::clamp(static_cast<int>(std::lround(height)), 1, units_down);
  const int used_columns = static_cast<int>(std::ceil(box.width / units_per_column));
  box.left_column = std::max(0, (columns - used_columns) / 2);
  return box;
}

}  // namespace platform
