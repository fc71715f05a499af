#include "platform/text/number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace platform {

namespace {

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Checks the number syntax: an optional sign, digits with at most one point
// and at least one digit, then optionally E or e, an optional sign and at
// least one digit. On success gives the decimal order of the number's
// leading digit plus its exponent (saturated), which tells an overflow from
// an underflow when the value is out of range.
bool CheckSyntax(const std::string& text, long long& order) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  long long whole_digits = 0;      // digits before the point, after leading zeros
  long long leading_fraction = 0;  // zeros after the point before the first digit
  bool nonzero_seen = false;
  bool any_digit = false;
  while (i < n && IsDigit(text[i])) {
    any_digit = true;
    if (text[i] != '0') nonzero_seen = true;
    if (nonzero_seen) ++whole_digits;
    ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      any_digit = true;
      if (!nonzero_seen) {
        if (text[i] == '0') {
          ++leading_fraction;
        } else {
          nonzero_seen = true;
        }
      }
      ++i;
    }
  }
  if (!any_digit) return false;
  long long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(text[i])) return false;
    constexpr long long kSaturated = 1'000'000'000;
    while (i < n && IsDigit(text[i])) {
      exponent = std::min(kSaturated, exponent * 10 + (text[i] - '0'));
      ++i;
    }
    if (negative) exponent = -exponent;
  }
  if (i != n) return false;
  order = (whole_digits > 0 ? whole_digits : -leading_fraction) + exponent;
  return true;
}

}  // namespace

void StripSpaces(std::string& text) {
  std::erase(text, ' ');
}

void StripLeadingSpaces(std::string& text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

void ParseReal(std::string text, double& value, bool& ok) {
  value = 0.0;
  ok = false;
  StripSpaces(text);
  if (!text.empty() && text[0] == '.') {
    text.insert(0, "0");
  } else if (text.size() >= 2 && (text[0] == '+' || text[0] == '-') && text[1] == '.') {
    text.insert(1, "0");
  }
  long long order = 0;
  if (!CheckSyntax(text, order)) return;
  // The reader takes no "+" sign; the syntax is already checked.
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  double number = 0.0;
  const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is not a number.
    if (order > 0) return;
    number = 0.0;
  } else if (error != std::errc() || end != last || !std::isfinite(number)) {
    return;
  }
  value = number == 0.0 ? 0.0 : number;
  ok = true;
}

bool ParseWholeNumber(const std::string& text, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return false;
  constexpr long kLimit = 32768;  // magnitude of the 16-bit minimum
  long magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kLimit) return false;
  }
  if (!negative && magnitude > kLimit - 1) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace platform
