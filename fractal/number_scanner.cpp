#include "fractal/number_scanner.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace nodra {

namespace {

int Lower(unsigned char c) {
  return std::tolower(c);
}

// Reads the characters of one number into text. kNumber means the caller
// may convert text; kNoNumber that what was taken cannot be one.
class NumberText {
 public:
  explicit NumberText(InputStream& input) : input_(input) {}

  // Skips white space; false (with status set) when the input ends or is
  // interrupted first.
  bool SkipSpace() {
    for (;;) {
      if (!Look()) return false;
      if (!std::isspace(current_)) return true;
      input_.Take();
    }
  }
  // The byte under the cursor is current(); false at the end.
  bool Look() {
    status_ = input_.Peek(current_);
    return status_ == InputStatus::kByte;
  }
  unsigned char Current() const { return current_; }
  void Keep() {
    text_ += static_cast<char>(current_);
    input_.Take();
  }
  // Takes the next byte, which must be the letter wanted (either case); a
  // wrong letter is taken all the same, as the C library does.
  bool Expect(char lower) {
    if (!Look()) return false;
    const bool matches = Lower(current_) == lower;
    Keep();
    return matches;
  }
  // Takes the next byte if it is the letter wanted; leaves it otherwise.
  bool Accept(char lower) {
    if (!Look() || Lower(current_) != lower) return false;
    Keep();
    return true;
  }
  const std::string& Text() const { return text_; }
  InputStatus Status() const { return status_; }

 private:
  InputStream& input_;
  unsigned char current_ = 0;
  InputStatus status_ = InputStatus::kByte;
  std::string text_;
};

ScanStatus EndStatus(const NumberText& number) {
  return number.Status() == InputStatus::kInterrupted ? ScanStatus::kInterrupted : ScanStatus::kEnd;
}

// The characters of a real number: a sign; "nan", "inf" or "infinity"; or
// digits with one decimal point and an exponent, hexadecimal after "0x".
// Returns false if what was taken is a part of a word that cannot become
// a number (the word "in", say).
bool TakeReal(NumberText& number) {
  number.Look();
  if (number.Current() == '-' || number.Current() == '+') {
    number.Keep();
    if (!number.Look()) return false;
  }
  const int first = Lower(number.Current());
  if (first == 'n') {
    number.Keep();
    return number.Expect('a') && number.Expect('n');
  }
  if (first == 'i') {
    number.Keep();
    if (!number.Expect('n') || !number.Expect('f')) return false;
    // "inf" is complete; "infi" must go on to "infinity".
    if (!number.Accept('i')) return true;
    return number.Expect('n') && number.Expect('i') && number.Expect('t') && number.Expect('y');
  }

  bool hexadecimal = false;
  bool got_digit = false, got_dot = false, got_exponent = false;
  char exponent_letter = 'e';
  if (number.Current() == '0') {
    number.Keep();
    got_digit = true;
    if (number.Look() && Lower(number.Current()) == 'x') {
      number.Keep();
      hexadecimal = true;
      exponent_letter = 'p';
    }
  }
  while (number.Look()) {
    const unsigned char c = number.Current();
    const std::string& text = number.Text();
    if (std::isdigit(c) || (hexadecimal && !got_exponent && std::isxdigit(c))) {
      got_digit = true;
    } else if (got_exponent && Lower(static_cast<unsigned char>(text.back())) == exponent_letter &&
               (c == '-' || c == '+')) {
    } else if (got_digit && !got_exponent && Lower(c) == exponent_letter) {
      got_exponent = got_dot = true;
    } else if (!got_dot && c == '.') {
      got_dot = true;
    } else {
      break;
    }
    number.Keep();
  }
  // "0x" alone is no number; anything else is judged by the conversion.
  const std::string& text = number.Text();
  const std::size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
  return !(hexadecimal && text.size() <= 2 + sign);
}

}  // namespace

ScanStatus ScanReal(InputStream& input, double& value) {
  NumberText number(input);
  if (!number.SkipSpace()) return EndStatus(number);
  if (!TakeReal(number)) {
    return number.Status() == InputStatus::kInterrupted ? ScanStatus::kInterrupted
                                                        : ScanStatus::kNoNumber;
  }
  const char* start = number.Text().c_str();
  char* end = nullptr;
  const double converted = std::strtod(start, &end);
  if (end == start) return ScanStatus::kNoNumber;
  value = converted;
  return ScanStatus::kNumber;
}

ScanStatus ScanInteger(InputStream& input, std::int16_t& value) {
  NumberText number(input);
  if (!number.SkipSpace()) return EndStatus(number);
  if (number.Current() == '-' || number.Current() == '+') {
    number.Keep();
    if (!number.Look()) {
      return number.Status() == InputStatus::kInterrupted ? ScanStatus::kInterrupted
                                                          : ScanStatus::kNoNumber;
    }
  }
  while (number.Look() && std::isdigit(number.Current())) number.Keep();
  if (number.Status() == InputStatus::kInterrupted) return ScanStatus::kInterrupted;
  const char* start = number.Text().c_str();
  char* end = nullptr;
  errno = 0;
  const long converted = std::strtol(start, &end, 10);
  if (end == start) return ScanStatus::kNoNumber;
  value = static_cast<std::int16_t>(converted < INT16_MIN   ? INT16_MIN
                                    : converted > INT16_MAX ? INT16_MAX
                                                            : converted);
  return ScanStatus::kNumber;
}

}  // namespace nodra
