#pragma once
// Arithmetic that never faults. Each operation returns a finite double for
// finite arguments, replaces an impossible or out-of-range result by a fixed
// replacement value and then sets the caller's math error flag (it never
// clears it). The flag is the workbench's MathErrorFlag in the program.

#include <cmath>

namespace velmor {

// Operands of moderate size, whose products and quotients are formed
// directly: every operation's common case.
constexpr double kDirectLow = 1e-50;
constexpr double kDirectHigh = 1e50;
inline bool DirectOperand(double v) {
  const double m = std::fabs(v);
  return m > kDirectLow && m < kDirectHigh;
}

double GuardedDivide(double a, double b, bool& math_error);
// As GuardedDivide, but b = 0 gives 1.0 with ok = false.
double GuardedDivideOk(double a, double b, bool& ok, bool& math_error);
double GuardedMultiply(double a, double b, bool& math_error);
double GuardedSquare(double x, bool& math_error);
double GuardedAdd(double a, double b, bool& math_error);
double GuardedSubtract(double a, double b, bool& math_error);
double GuardedPower(double x, double y, bool& math_error);
double IntPower(double x, int n, bool& math_error);
double GuardedLn(double x, bool& math_error);
double GuardedLog10(double x, bool& math_error);
// log10 x for x > 0, through GuardedDivide (-100 with the flag otherwise).
double Log10(double x, bool& math_error);
double GuardedExp(double x, bool& math_error);
// The largest |x| whose e^x GuardedExp forms directly.
constexpr double kGuardedExpLimit = 85.0;
double GuardedSin(double x);
double GuardedCos(double x);

// GuardedMultiply and GuardedDivide with their common case inline, for inner
// loops: the same results and flags.
inline double FastGuardedMultiply(double a, double b, bool& math_error) {
  return DirectOperand(a) && DirectOperand(b) ? a * b : GuardedMultiply(a, b, math_error);
}
inline double FastGuardedDivide(double a, double b, bool& math_error) {
  return DirectOperand(a) && DirectOperand(b) ? a / b : GuardedDivide(a, b, math_error);
}
// GuardedSubtract likewise: operands below the addition limit have a finite
// difference, which is a + (-b) bit for bit.
constexpr double kInlineAddLimit = 1e300;
inline double FastGuardedSubtract(double a, double b, bool& math_error) {
  return std::fabs(a) < kInlineAddLimit && std::fabs(b) < kInlineAddLimit
             ? a - b
             : GuardedSubtract(a, b, math_error);
}

// GuardedExp likewise.
inline double FastGuardedExp(double x, bool& math_error) {
  return x >= -kGuardedExpLimit && x <= kGuardedExpLimit ? std::exp(x) : GuardedExp(x, math_error);
}

}  // namespace velmor
