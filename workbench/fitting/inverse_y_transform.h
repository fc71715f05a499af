#pragma once
// From a value v of the transformed Y back to y.

namespace velmor {

// y whose Y transform code gives v: v, 1/v, e^v, ln v, e^(1/v), 1/e^v,
// ln(1/v), 1/ln v for codes 1..8; v unchanged for any other code. Guarded.
double UntransformY(int code, double v, bool& math_error);

// The codes for which UntransformY gives v itself.
inline bool IdentityYtran(int code) {
  return code < 2 || code > 8;
}

}  // namespace velmor
