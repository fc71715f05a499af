#pragma once
// The number formats of the data file and the reading of its code lines.

#include <string>

namespace velmor {

// A value of the data rows and of the user ranges: fixed notation with
// 14 - e decimals (e the decimal order, -3..6) right-aligned in 22
// characters, otherwise scientific notation exactly 22 characters wide
// (sign position, 14 significant digits, "E", exponent sign, four digits).
std::string FormatDataNumber(double x);

// A fitted coefficient or constant: scientific notation exactly 23
// characters wide with 15 significant digits.
std::string CoefficientText(double x);

// x rounded to the nearest whole number when that lies in low..high,
// otherwise low.
int CodeInRange(int low, int high, double x);

}  // namespace velmor
