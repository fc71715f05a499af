#include "workbench/numeric/guarded.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace velmor {

namespace {

// Largest decimal order a product, quotient or power may reach.
constexpr double kOrderLimit = 100.0;
constexpr double kHuge = 1e100;
constexpr double kTiny = 1e-100;
constexpr double kExpLimit = kGuardedExpLimit;
constexpr double kAddLimit = 1e300;
// Powers with a whole exponent below this are formed by repeated products.
constexpr double kWholeExponentLimit = 1000.0;

// Sign of a * b for the replacement values; a zero operand counts as positive.
double ProductSign(double a, double b) {
  return (a < 0.0) != (b < 0.0) ? -1.0 : 1.0;
}

// The reciprocal that ends a power with a negative exponent: 1 / 0 and a
// reciprocal beyond the double range take the quotient's replacement value.
double GuardedReciprocal(double p, bool& math_error) {
  if (p == 0.0) {
    math_error = true;
    return kHuge;
  }
  const double r = 1.0 / p;
  if (!std::isfinite(r)) {
    math_error = true;
    return kHuge * ProductSign(1.0, p);
  }
  return r;
}

}  // namespace

double Log10(double x, bool& math_error) {
  // Only positive arguments have a logarithm; anything else takes the
  // logarithm's replacement value rather than poisoning the caller.
  if (!(x > 0.0)) {
    math_error = true;
    return -kOrderLimit;
  }
  const double ln = std::log(x);
  if (!std::isfinite(ln)) return ln;  // x = +inf: nothing to divide
  return GuardedDivide(ln, std::numbers::ln10, math_error);
}

double GuardedDivide(double a, double b, bool& math_error) {
  if (DirectOperand(a) && DirectOperand(b)) return a / b;
  if (b == 0.0) {
    math_error = true;
    return kHuge * ProductSign(a, b);
  }
  if (a == 0.0) return 0.0;
  const double e = Log10(std::fabs(a), math_error) - Log10(std::fabs(b), math_error);
  if (e > -kOrderLimit && e < kOrderLimit) return a / b;
  math_error = true;
  return (e <= -kOrderLimit ? kTiny : kHuge) * ProductSign(a, b);
}

double GuardedDivideOk(double a, double b, bool& ok, bool& math_error) {
  ok = true;
  if (b != 0.0) return GuardedDivide(a, b, math_error);
  ok = false;
  math_error = true;
  return 1.0;
}

double GuardedMultiply(double a, double b, bool& math_error) {
  if (DirectOperand(a) && DirectOperand(b)) return a * b;
  if (a == 0.0 || b == 0.0) return 0.0;
  const double e = Log10(std::fabs(a), math_error) + Log10(std::fabs(b), math_error);
  if (e > -kOrderLimit && e < kOrderLimit) return a * b;
  math_error = true;
  return (e <= -kOrderLimit ? kTiny : kHuge) * ProductSign(a, b);
}

double GuardedSquare(double x, bool& math_error) {
  return GuardedMultiply(x, x, math_error);
}

double GuardedAdd(double a, double b, bool& math_error) {
  double sum = 0.0;
  if (a >= kAddLimit) {
    if (!(b < kAddLimit)) {
      math_error = true;
      return a;
    }
    sum = a + b;
  } else if (a <= -kAddLimit) {
    if (!(b > -kAddLimit)) {
      math_error = true;
      return a;
    }
    sum = a + b;
  } else {
    sum = a + b;
  }
  // Near the end of the double range a sum of one large and one smaller
  // operand can still overflow; it keeps the first operand, like the case
  // of two large ones.
  if (!std::isfinite(sum)) {
    math_error = true;
    return a;
  }
  return sum;
}

double GuardedSubtract(double a, double b, bool& math_error) {
  return GuardedAdd(a, -b, math_error);
}

double GuardedPower(double x, double y, bool& math_error) {
  if (std::fabs(y) < kWholeExponentLimit && y == std::nearbyint(y)) {
    const int n = static_cast<int>(y);
    const int count = n < 0 ? -n : n;
    const bool negative = x < 0.0 && count % 2 == 1;
    double p = 1.0;
    for (int i = 0; i < count; ++i) {
      p *= x;
      // A product that leaves the double range takes the replacement value
      // of an out-of-range product.
      if (std::isinf(p)) {
        math_error = true;
        p = negative ? -kHuge : kHuge;
        break;
      }
      if (p == 0.0 && x != 0.0) {
        math_error = true;
        p = negative ? -kTiny : kTiny;
        break;
      }
    }
    if (n < 0) p = GuardedReciprocal(p, math_error);
    return p;
  }
  if (x < 0.0) {
    math_error = true;
    x = -x;
  }
  if (x == 0.0) {
    if (y < 0.0) math_error = true;
    return 0.0;
  }
  double t = GuardedLn(x, math_error) * y;
  if (std::fabs(t) > kOrderLimit) {
    math_error = true;
    t = t > 0.0 ? kOrderLimit : -kOrderLimit;
  }
  return std::exp(t);
}

double IntPower(double x, int n, bool& math_error) {
  const std::int64_t count = n < 0 ? -static_cast<std::int64_t>(n) : n;
  double p = 1.0;
  // Every guarded product sequence ends in a cycle of length one or two
  // (0, the replacement values, or 1 and -1); once there the rest of the
  // steps are known and need not be taken one by one.
  double before_last = p;
  double last = p;
  for (std::int64_t i = 0; i < count; ++i) {
    p = GuardedMultiply(p, x, math_error);
    if (p == last) break;
    if (i >= 1 && p == before_last) {
      const std::int64_t left = count - 1 - i;
      if (left % 2 == 1) p = last;
      break;
    }
    before_last = last;
    last = p;
  }
  if (n < 0) p = GuardedReciprocal(p, math_error);
  return p;
}

double GuardedLn(double x, bool& math_error) {
  if (!(x > 0.0)) {
    math_error = true;
    return -kOrderLimit;
  }
  return std::log(x);
}

double GuardedLog10(double x, bool& math_error) {
  if (!(x > 0.0)) {
    math_error = true;
    return -kOrderLimit;
  }
  return Log10(x, math_error);
}

double GuardedExp(double x, bool& math_error) {
  if (x >= -kExpLimit && x <= kExpLimit) return std::exp(x);
  math_error = true;
  return x > kExpLimit ? std::exp(kExpLimit) : std::exp(-kExpLimit);
}

namespace {

// The angle brought into one turn, keeping the sign of x.
double ReduceAngle(double x) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  double whole = 0.0;
  const double fraction = std::modf(x / kTurn, &whole);
  return kTurn * fraction;
}

}  // namespace

double GuardedSin(double x) {
  return std::sin(ReduceAngle(x));
}

double GuardedCos(double x) {
  return std::cos(ReduceAngle(x));
}

}  // namespace velmor
