#pragma once
// The catalogue of the linear combinations the workbench fits: the functions
// a term may apply, the X transforms it may apply them to and the Y
// transforms of the left-hand side, each known by a small integer code. The
// codes are what candidate rows, data files and search definitions store.

#include <string_view>

#include "workbench/state/catalogue_codes.h"

namespace velmor {

// "1.0", "x", "x^2" .. "x^8", "ln(x)", "exp(x)", "TBD"; "TBD" for codes
// outside 1..12.
std::string_view FunctionName(int code);
// "x", "1/x", "ln(x)", ... "TBD(x)"; "TBD(x)" for codes outside 1..9.
std::string_view XtranName(int code);
// "y", "1/y", "ln(y)", ... "TBD(y)"; "TBD(y)" for codes outside 1..9.
std::string_view YtranName(int code);

}  // namespace velmor
