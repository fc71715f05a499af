#pragma once
// Where a box goes on the 80x25 screen. Menus, notices, list boxes and the
// input boxes open at a wished place (mostly just below and right of the
// cursor) and are pushed back against the right and bottom edges when they
// would run over them.

namespace velmor {

// A box's corners in absolute, 1-based screen cells.
struct BoxCorners {
  int Left = 1;
  int Top = 1;
  int Right = 80;
  int Bottom = 25;
};

// The wished box pushed back onto the screen: past column 80 its right edge
// goes to column 80 and its left edge `right_edge_span` columns before it;
// past row 25 its bottom goes to row 25 at its own height. The left and top
// edges never go above column 1 and row 1.
BoxCorners PlaceOnScreen(const BoxCorners& wished, int right_edge_span);

// The same, keeping the box's own width against the right edge.
BoxCorners PlaceOnScreen(const BoxCorners& wished);

}  // namespace velmor
