#pragma once
// Arithmetic that never faults. Each operation returns a finite double for
// finite arguments, replaces an impossible or out-of-range result by a fixed
// replacement value and then sets the caller's math error flag (it never
// clears it). The flag is the workbench's MathErrorFlag in the program.

namespace velmor {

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
double GuardedSin(double x);
double GuardedCos(double x);

}  // namespace velmor
