#include "workbench/numeric/number_format.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "workbench/numeric/guarded.h"
#include "workbench/numeric/printed.h"
#include "workbench/numeric/scientific_text.h"

namespace velmor {

namespace {

constexpr int kNumberWidth = 18;
constexpr int kPrintWidth = 15;

void RightAlign(std::string& text, int width) {
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
}

// Decimal order of magnitude: the logarithm truncated toward zero, 0 for 0.
// It is kept as a double so that no value can overflow a conversion.
double Order(double x) {
  if (x == 0.0) return 0.0;
  bool unused_flag = false;
  return std::trunc(Log10(std::fabs(x), unused_flag));
}

// Fixed point with the given decimals, right-aligned.
std::string FixedText(double x, int decimals, int width) {
  if (x == 0.0) x = 0.0;  // a negative zero shows no sign
  return Printed("%*.*f", width, decimals, x);
}

// A sign position, one digit, the point, width - 9 digits, E and a signed
// four-digit exponent: exactly width characters.
std::string ScientificText(double x, int width) {
  std::string text = ScientificDigits(x, width - 8);
  RightAlign(text, width);
  return text;
}

}  // namespace

std::string NumberText(double x) {
  const double m = Order(x);
  if (m > 6.0 || m < -3.0) return ScientificText(x, kNumberWidth);
  return FixedText(x, 10 - static_cast<int>(m), kNumberWidth);
}

std::string PrintNumberText(double x) {
  const double m = Order(x);
  if (m > 6.0 || m < -1.0) return ScientificText(x, kPrintWidth);
  return FixedText(x, 6, kPrintWidth);
}

}  // namespace velmor
