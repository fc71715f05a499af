#include "workbench/files/data_number_format.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmor {
namespace {

// Infinities are written as the largest finite value and a NaN as 0, so
// that every number in the file reads back as a number.
double Writable(double x) {
  if (std::isnan(x)) return 0.0;
  if (std::isinf(x)) return x > 0 ? DBL_MAX : -DBL_MAX;
  if (x == 0.0) return 0.0;  // no "-0"
  return x;
}

// Sign position, one digit, the point, `decimals` digits, "E", the
// exponent's sign and four exponent digits.
std::string Scientific(double x, int decimals) {
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.*E", decimals, std::fabs(x));
  const char* e = std::strchr(printed, 'E');
  const std::string mantissa(printed, static_cast<std::size_t>(e - printed));
  const int exponent = std::atoi(e + 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(x < 0 ? "-" : " ") + mantissa + tail;
}

}  // namespace

std::string FormatDataNumber(double x) {
  x = Writable(x);
  const int e = x == 0.0 ? 0 : static_cast<int>(std::trunc(std::log10(std::fabs(x))));
  if (e < -3 || e > 6) return Scientific(x, 13);
  char printed[64];
  std::snprintf(printed, sizeof printed, "%22.*f", 14 - e, x);
  return printed;
}

std::string CoefficientText(double x) {
  return Scientific(Writable(x), 14);
}

int CodeInRange(int low, int high, double x) {
  if (!std::isfinite(x) || x < low - 1.0 || x > high + 1.0) return low;
  const long rounded = std::lround(x);
  return rounded >= low && rounded <= high ? static_cast<int>(rounded) : low;
}

}  // namespace velmor
