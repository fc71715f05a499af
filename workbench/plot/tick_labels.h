#pragma once
// The tick labels of an axis: their field width and decimals, chosen from
// the axis ends and the step, and the text of one label.

#include <string>

namespace velmor {

struct LabelFormatResult {
  int width = 1;
  int decimals = 0;  // -1: scientific notation
};

// The format of the labels from axis end a to axis end b in steps of s;
// d1, d2 are the leading digits of the axis range (the 0.25 steps, d1 1 and
// d2 above 4, need one decimal more).
LabelFormatResult LabelFormat(double a, double b, double s, int d1, int d2);

// x right-aligned in `width` characters with `decimals` decimals; for
// decimals < 0, scientific notation with max(2, width - 8) significant
// digits: a sign position, the mantissa digit, ".", the further digits,
// "E", the exponent's sign and four exponent digits.
std::string TickLabelText(double x, int width, int decimals);

}  // namespace velmor
