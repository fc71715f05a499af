/*
 * Fits a box to the screen by moving its right and bottom edges first and clamping left and top
 * last, so an oversized box starts at cell 1.
 */
#include "workbench/screen/box_placement.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

}  // namespace

BoxCorners PlaceOnScreen(const BoxCorners& wished, int right_edge_span) {
  BoxCorners box = wished;
  if (box.Right > kScreenColumns) {
    box.Right = kScreenColumns;
    // Columns 70 to 90 with a span of 20 become 60 to 80.
    box.Left = kScreenColumns - right_edge_span;
  }
  if (box.Bottom > kScreenRows) {
    box.Bottom = kScreenRows;
    box.Top = kScreenRows - (wished.Bottom - wished.Top);
  }
  box.Left = std::max(1, box.Left);
  box.Top = std::max(1, box.Top);
  return box;
}

BoxCorners PlaceOnScreen(const BoxCorners& wished) {
  return PlaceOnScreen(wished, wished.Right - wished.Left);
}

}  // namespace velmor
