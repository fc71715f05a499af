#pragma once
// The texts of the spreadsheet's number cells: fixed decimals or the
// floating E format, always exactly the width of the cell.

#include <string>

namespace velmor {

// Decimal places of a column that mean the floating E format.
constexpr int kFloatingFormat = -1;

// A sign position, one digit, the point, width - 9 further digits, "E", the
// exponent's sign and four exponent digits (width 13 shows 4 decimals,
// width 23 shows 14). Narrower cells keep at least one decimal.
std::string FloatingText(double value, int width);

// The value right-aligned in width with the given decimals (0 to 6), or in
// the floating E format for kFloatingFormat. A fixed text too long for the
// cell is shown in the floating format instead, so a cell never spills into
// its neighbour.
std::string CellText(double value, int decimals, int width);

}  // namespace velmor
