/*
 * Computes a formula's value together with its slopes by the fitted constants in one pass over the
 * postfix program. Operands enter the stack as a value with slopes of 0, or 1 for the constant
 * itself, and Binary and Unary apply the rules of differentiation as they replace operands by
 * results. For C0 * X with C0 = 2 and X = 3, the entries (2, slope 1) and (3, slope 0) become
 * value 6 and slope 3. All state is local to the call, and trouble is reported through the
 * result's replaced member.
 */
#include "workbench/equation/gradient_evaluator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/equation/operators.h"
#include "workbench/numeric/guarded.h"

namespace velmor {
namespace {

// A value and its slopes. Left uninitialised where it is declared: the
// evaluation's stack is large and only its used entries are written.
struct Dual {
  // Entry k of d is the slope by the constant whose plan index is k; entries from the plan's count
  // on stay unset and must not be read.
  double v;
  std::array<double, kMaxGradient> d;
};

// l.d = a * l.d + b * r.d over the first n entries.
void Combine(Dual& l, double a, const Dual& r, double b, int n) {
  for (int k = 0; k < n; ++k) l.d[k] = a * l.d[k] + b * r.d[k];
}

// The chain rule for one operand: a is the function's derivative at the operand's old value.
void Scale(Dual& v, double a, int n) {
  for (int k = 0; k < n; ++k) v.d[k] *= a;
}

// Tells whether an operand is free of the fitted constants. Its zero slopes must not be multiplied
// by HUGE_VAL, which would give NaN.
bool Constant(const Dual& v, int n) {
  for (int k = 0; k < n; ++k)
    if (v.d[k] != 0.0) return false;
  return true;
}

// The arcsine of the evaluator: through the arctangent and the guarded
// power and division.
double ArcSine(double v, bool& flag) {
  // The division's verdict is dropped here; the caller learns of trouble through flag alone.
  bool ok = true;
  return std::atan(GuardedDivideOk(v, GuardedPower(1.0 - v * v, 0.5, flag), ok, flag));
}

void Binary(Dual& l, const Dual& r, int code, int n, bool& flag) {
  bool ok = true;
  switch (code) {
    case kOpAssign:
      return;  // the left operand stays
    case kOpAdd:
      l.v = l.v + r.v;
      Combine(l, 1.0, r, 1.0, n);
      return;
    case kOpSubtract:
      l.v = l.v - r.v;
      Combine(l, 1.0, r, -1.0, n);
      return;
    case kOpMultiply: {
      // The old left value is kept because the product rule needs it after l.v is overwritten.
      // With 3 (slope 1) times 4 (slope 0), the value is 12 and the slope 4 * 1 + 3 * 0 = 4.
      const double a = l.v;
      l.v = FastGuardedMultiply(a, r.v, flag);
      Combine(l, r.v, r, a, n);
      return;
    }
    case kOpDivide: {
      // From here l.v is the quotient, which the slope formula uses. For 6 / 2 it is 3, and the
      // factors are 0.5 for the left slopes and -1.5 for the right ones.
      l.v = GuardedDivideOk(l.v, r.v, ok, flag);
      if (!ok) return;  // flagged
      // d(a/b) = (da - (a/b) db) / b
      Combine(l, 1.0 / r.v, r, -l.v / r.v, n);
      return;
    }
    default: {  // kOpPower
      const double x = l.v;
      const double y = r.v;
      l.v = GuardedPower(x, y, flag);
      // d(x^y) = y x^(y-1) dx + x^y ln|x| dy
      double dx = 0.0;
      // Dividing the power by x gives x^(y-1) without a second power. For 2^3, dx is 3 * 8 / 2 =
      // 12 and dy is 8 * ln 2, about 5.545. At x = 0 that division is impossible, so the cases
      // below settle dx by the exponent, and an exponent above 1 leaves it 0.
      if (x != 0.0) {
        dx = y * l.v / x;
      } else if (y == 1.0) {
        dx = 1.0;
      } else if (y < 1.0 && !Constant(l, n)) {
        dx = HUGE_VAL;  // no finite slope; the fit sees a bad Jacobian
      }
      const double dy = x != 0.0 ? l.v * std::log(std::fabs(x)) : 0.0;
      Combine(l, dx, r, dy, n);
      return;
    }
  }
}

void Unary(Dual& u, int code, int n, bool& flag) {
  bool ok = true;
  // Kept because u.v is overwritten before the slope is worked out from the old operand.
  const double v = u.v;
  switch (code) {
    case kOpTan: {
      const double c = std::cos(v);
      u.v = GuardedDivideOk(std::sin(v), c, ok, flag);
      if (ok) Scale(u, 1.0 / (c * c), n);
      return;
    }
    case kOpSin:
      u.v = GuardedSin(v);
      Scale(u, GuardedCos(v), n);
      return;
    case kOpCos:
      u.v = GuardedCos(v);
      Scale(u, -GuardedSin(v), n);
      return;
    case kOpAtan:
      u.v = std::atan(v);
      Scale(u, 1.0 / (1.0 + v * v), n);
      return;
    case kOpAsin:
    case kOpAcos: {
      const double s = ArcSine(v, flag);
      u.v = code == kOpAsin ? s : std::numbers::pi / 2.0 - s;
      // Arcsine and arccosine differ only in the sign of the slope: at 0.6 they have 1.25 and
      // -1.25.
      const double slope = 1.0 / std::sqrt(1.0 - v * v);
      Scale(u, code == kOpAsin ? slope : -slope, n);
      return;
    }
    case kOpSqrt:
      u.v = GuardedPower(v, 0.5, flag);
      // At 4 the root is 2 and the factor 0.5 / 2 = 0.25. An operand without slopes needs no
      // factor at 0, so its zeros stay.
      if (v > 0.0) {
        Scale(u, 0.5 / u.v, n);
      } else if (!Constant(u, n)) {
        Scale(u, HUGE_VAL, n);  // no finite slope at 0
      }
      return;
    case kOpLn:
      u.v = GuardedLn(v, flag);
      Scale(u, 1.0 / v, n);
      return;
    case kOpExp:
      u.v = GuardedExp(v, flag);
      // The exponential is its own derivative, so the value just stored serves as the factor, also
      // when the guard replaced it.
      Scale(u, u.v, n);
      return;
    default:  // kOpLog
      u.v = GuardedLog10(v, flag);
      Scale(u, 1.0 / (v * std::numbers::ln10), n);
      return;
  }
}

}  // namespace

ValueAndGradient EvaluateWithGradient(const CompiledExpression& code,
                                      const std::array<double, kMaxGradient>& constants,
                                      const GradientPlan& plan, double x) {
  ValueAndGradient out;
  // Limits the slopes carried to the size of the arrays; with a count of 0 only the value is
  // computed.
  const int n = std::clamp(plan.count, 0, kMaxGradient);
  std::array<Dual, kMaxCodeLength + 1> stack;  // 1..depth in use
  int depth = 0;
  bool flag = false;
  bool malformed = false;
  const int length = std::clamp(code.CodeLength, 0, kMaxCodeLength);
  for (int i = 1; i <= length && !malformed; ++i) {
    const int item = code.Code[static_cast<std::size_t>(i)];
    if (code.CodeIsOperator[static_cast<std::size_t>(i)]) {
      const int needed = item < kFirstUnaryCode ? 2 : 1;
      if (item < 0 || item > kLastEvaluatedCode || depth < needed) {
        malformed = true;
        break;
      }
      if (needed == 2) {
        // r refers to the entry just popped. It stays intact during Binary, which writes only to
        // the entry below; the next push reuses it.
        const Dual& r = stack[static_cast<std::size_t>(depth--)];
        Binary(stack[static_cast<std::size_t>(depth)], r, item, n, flag);
      } else {
        Unary(stack[static_cast<std::size_t>(depth)], item, n, flag);
      }
      continue;
    }
    Dual& top = stack[static_cast<std::size_t>(++depth)];
    // The entry may hold nothing yet or the remains of a popped operand, so value and slopes are
    // both cleared before use.
    top.v = 0.0;
    for (int k = 0; k < n; ++k) top.d[static_cast<std::size_t>(k)] = 0.0;
    if (item == kSlotX) {
      top.v = x;
    } else if (item >= kSlotFirstConstant && item < kSlotFirstLiteral) {
      const int c = item - kSlotFirstConstant;
      top.v = constants[static_cast<std::size_t>(c)];
      // A constant held at its value has index -1 and keeps zero slopes; a fitted one gets slope 1
      // by itself.
      const int k = plan.index[static_cast<std::size_t>(c)];
      if (k >= 0 && k < n) top.d[static_cast<std::size_t>(k)] = 1.0;
    } else if (item >= kSlotFirstLiteral && item <= kMaxCodeLength) {
      top.v = code.Literal[static_cast<std::size_t>(item)];
    } else if (item != kSlotY) {
      malformed = true;  // no such slot
    }
  }
  if (depth != 1) malformed = true;
  if (depth > 0) {
    // As in the plain evaluator, the bottom entry is the result even when more than one is left,
    // and replaced then reports it.
    out.value = stack[1].v;
    for (int k = 0; k < n; ++k) out.gradient[static_cast<std::size_t>(k)] = stack[1].d[k];
  }
  out.replaced = flag || malformed;
  return out;
}

}  // namespace velmor
