/*
 * Rewrites printf's %E output so that the sign has a column of its own and the exponent at least
 * four digits.
 */
#include "workbench/numeric/scientific_text.h"

#include "workbench/numeric/printed.h"

namespace velmor {

std::string ScientificDigits(double x, int digits) {
  std::string text = Printed("%.*E", digits - 1, x);
  const std::size_t e = text.find('E');
  if (e == std::string::npos || e + 2 > text.size()) return text;
  std::string exponent = text.substr(e + 2);
  // 1500 with 3 digits prints as 1.50E+03, so the exponent 03 becomes 0003.
  if (exponent.size() < 4) exponent.insert(0, 4 - exponent.size(), '0');
  std::string out = text[0] == '-' ? "" : " ";
  out += text.substr(0, e + 2);
  out += exponent;
  return out;
}

}  // namespace velmor
