#pragma once
// The workbench's scientific notation, shared by the general number format
// and the plot's tick labels.

#include <string>

namespace velmor {

// A sign position (blank or "-"), one digit, the point, digits - 1 more
// digits, "E", the exponent's sign and at least four exponent digits:
// " 1.50E+0003". A number that is not finite comes back as printf writes it.
std::string ScientificDigits(double x, int digits);

}  // namespace velmor
