/*
 * Evaluates one catalogue transform or function, the two steps by which x becomes the value of a
 * term. Transforms leave their limits to the guarded arithmetic and its flag, while the function
 * step limits ln and exp itself. Either way the caller gets a number together with its usable
 * mark.
 */
#include "workbench/fitting/term_value.h"

#include <cmath>

#include "workbench/fitting/catalogue.h"
#include "workbench/numeric/guarded.h"

namespace velmor {
namespace {

// Wider than the 85 at which GuardedExp stops, so exp of 90 is usable as a function but not as a
// transform.
constexpr double kExpLimit = 100.0;

double Transformed(int code, double x, bool& e) {
  switch (code) {
    case kTransformReciprocal:
      return GuardedDivide(1.0, x, e);
    case kTransformLn:
      return GuardedLn(x, e);
    case kTransformExp:
      return GuardedExp(x, e);
    case kTransformReciprocalLn:
      // At x = 1 the logarithm is 0, so the division raises the flag and gives 1e100.
      return GuardedDivide(1.0, GuardedLn(x, e), e);
    case kTransformLnReciprocal:
      return GuardedLn(GuardedDivide(1.0, x, e), e);
    case kTransformReciprocalExp:
      return GuardedDivide(1.0, GuardedExp(x, e), e);
    case kTransformExpReciprocal:
      return GuardedExp(GuardedDivide(1.0, x, e), e);
    default:
      return x;  // x itself and the placeholders
  }
}

}  // namespace

TermValue TransformValue(int code, double x, bool& math_error) {
  TermValue t{Transformed(code, x, math_error), true};
  if (math_error) t.usable = false;
  return t;
}

TermValue FunctionValue(int code, double u, bool& math_error) {
  TermValue t;
  if (code == kFunctionX) {
    t.value = u;
  } else if (code >= kFunctionX2 && code <= kFunctionX8) {
    // The exponent is derived from the code, so these codes must stay consecutive.
    t.value = IntPower(u, code - 1, math_error);
  } else if (code == kFunctionLn) {
    if (u <= 0.0) {
      t = {-100.0, false};
    } else {
      t.value = std::log(u);
    }
  } else if (code == kFunctionExp) {
    if (u > kExpLimit) {
      t = {std::exp(kExpLimit), false};
    } else if (u < -kExpLimit) {
      t = {std::exp(-kExpLimit), false};
    } else {
      t.value = std::exp(u);
    }
  } else {
    t.value = 1.0;  // the constant, and the placeholders
  }
  if (math_error) t.usable = false;
  return t;
}

}  // namespace velmor
