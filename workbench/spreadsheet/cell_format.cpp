#include "workbench/spreadsheet/cell_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "workbench/numeric/printed.h"

namespace velmor {

namespace {

// Right-aligned in width; a text that still does not fit is cut.
std::string Fitted(std::string text, int width) {
  const auto w = static_cast<std::size_t>(std::max(0, width));
  if (text.size() < w) text.insert(0, w - text.size(), ' ');
  if (text.size() > w) text.resize(w);
  return text;
}

}  // namespace

std::string FloatingText(double value, int width) {
  if (!std::isfinite(value))
    return Fitted(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF", width);
  if (value == 0.0) value = 0.0;  // a negative zero shows no sign
  // Cells of 10 columns or more follow the layout exactly; narrower ones
  // keep one decimal and drop exponent digits that are not needed.
  const int decimals = std::max(1, width - 9);
  std::string text = Printed("%.*E", decimals, value);
  const std::size_t e = text.find('E');
  std::string digits = text.substr(e + 2);
  if (width >= 10 && digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  std::string out = text[0] == '-' ? "" : " ";
  out += text.substr(0, e + 2);
  out += digits;
  if (static_cast<int>(out.size()) > width && out[0] == ' ') out.erase(0, 1);
  return Fitted(out, width);
}

std::string CellText(double value, int decimals, int width) {
  if (decimals == kFloatingFormat || !std::isfinite(value)) return FloatingText(value, width);
  decimals = std::clamp(decimals, 0, 6);
  if (value == 0.0) value = 0.0;
  // A value that rounds to zero keeps no minus sign either.
  std::string text = Printed("%.*f", decimals, value);
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  if (static_cast<int>(text.size()) > width) return FloatingText(value, width);
  return Fitted(text, width);
}

}  // namespace velmor
