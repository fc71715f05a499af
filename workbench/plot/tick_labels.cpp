/*
 * Chooses one number format for a whole axis and writes labels in it. LabelFormat works from the
 * decimal magnitudes of both ends and the step; its width and decimals are then meant for
 * TickLabelText, where negative decimals select Scientific.
 */
#include "workbench/plot/tick_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "workbench/numeric/printed.h"
#include "workbench/plot/axis_arithmetic.h"

namespace velmor {

namespace {

std::string Scientific(double x, int digits) {
  std::string text = Printed("%.*E", digits - 1, x);
  const std::size_t e = text.find('E');
  if (e == std::string::npos || e + 2 > text.size()) return text;
  // Skips the E and its sign, then pads the digits to four: 1.5E+03 becomes 1.5E+0003 after the
  // sign position.
  std::string exponent = text.substr(e + 2);
  if (exponent.size() < 4) exponent.insert(0, 4 - exponent.size(), '0');
  std::string out = text[0] == '-' ? "" : " ";
  out += text.substr(0, e + 2);
  out += exponent;
  return out;
}

}  // namespace

LabelFormatResult LabelFormat(double a, double b, double s, int d1, int d2) {
  const int extra = (d1 == 1 && d2 > 4) ? 1 : 0;
  double la = SafeLog10(std::fabs(a));
  double lb = SafeLog10(std::fabs(b));
  double ls = SafeLog10(std::fabs(s));
  // Zero has no logarithm, so a zero end borrows the other end's magnitude.
  if (a == 0.0) la = lb;
  if (b == 0.0) lb = la;
  if (s == 0.0) ls = 0.0;
  int ea = static_cast<int>(std::trunc(std::fabs(la) + 1.0));
  int eb = static_cast<int>(std::trunc(std::fabs(lb) + 1.0));
  int es = static_cast<int>(std::trunc(std::fabs(ls)));
  int m = std::max({ea, eb, es}) + 1;
  if (la < 0.0) ea = -ea;
  if (lb < 0.0) eb = -eb;
  if (ls < 0.0) es = -es;
  // Digits from an end's magnitude down to the step's. For 0..10 in steps of 2, ea = eb = 2 and es
  // = 0, so m = n = 3 and the format is width 3, no decimals.
  int n = std::max(std::abs(ea - es) + 1, std::abs(eb - es) + 1);
  if ((la > 0.0 || lb > 0.0) && ls < 0.0) ++n;
  if (es == 0) {
    m += extra;
    n += extra;
  }
  LabelFormatResult format;
  format.width = std::max(m, n);
  if (a < 0.0 || b < 0.0) ++format.width;
  format.width = std::max(format.width, 1);
  if (format.width < 7) {
    if (ls < 0.0)
      format.decimals = std::abs(es) + extra + 1;
    else if (es == 0)
      format.decimals = extra;
    else
      format.decimals = 0;
  } else {
    format.width = n + 6;
    format.decimals = -1;
  }
  return format;
}

std::string TickLabelText(double x, int width, int decimals) {
  if (x == 0.0) x = 0.0;  // a negative zero shows no sign
  std::string text =
      decimals >= 0 ? Printed("%.*f", decimals, x) : Scientific(x, std::max(2, width - 8));
  // The width is a minimum: a longer text is kept whole.
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace velmor
