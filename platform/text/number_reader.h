#pragma once
// The number reader of typed and read numbers: blanks removed, a leading point taken as "0.", an
// optional sign, digits with at most one point, an optional exponent.

#include <string>

namespace platform {

void StripSpaces(std::string& text);
void StripLeadingSpaces(std::string& text);
// value := the number and ok := true, or value := 0.0 and ok := false.
void ParseReal(std::string text, double& value, bool& ok);
// An optional sign and decimal digits within the 16-bit signed range.
bool ParseWholeNumber(const std::string& text, int& value);

}  // namespace platform
