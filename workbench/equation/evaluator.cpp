/*
 * Runs compiled formulas as postfix code. EvaluateProgram walks items 1..CodeLength, pushes a
 * value for each operand slot and passes operator codes to ApplyOperator, which works on the top
 * of the stack in place. The entry points at the end differ in the program they pick and in
 * whether a y is supplied. EvalOk is set anew for each run, but MathErrorFlag is never cleared
 * here, so it gathers errors over many evaluations until a caller resets it.
 */
#include "workbench/equation/evaluator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/equation/operators.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

namespace {

void Malformed(Workbench& wb) {
  wb.EvalOk = false;
  wb.MathErrorFlag = true;
}

// Arcsine through the arctangent: an argument outside -1..1 is absorbed by
// the guarded power and division.
double ArcSine(Workbench& wb, double v) {
  bool& flag = wb.MathErrorFlag;
  // asin(v) = atan(v / sqrt(1 - v*v)): for v = 0.5 this is atan(0.5 / 0.8660) = 0.5236. At v = 1
  // or -1 the divisor is 0, which the guarded division has to take.
  return std::atan(GuardedDivideOk(v, GuardedPower(1.0 - v * v, 0.5, flag), wb.InputOk, flag));
}

}  // namespace

void ApplyOperator(Workbench& wb, EvalStack& stack, int code) {
  const int needed = code < kFirstUnaryCode ? 2 : 1;
  // Tested before the stack is indexed. Once EvalOk is clear, the remaining operators of the run
  // leave the stack as it is.
  if (!wb.EvalOk || code < 0 || code > kLastEvaluatedCode || stack.Depth < needed) {
    Malformed(wb);
    return;
  }
  bool& flag = wb.MathErrorFlag;
  if (needed == 2) {
    // The right operand was pushed last: for 5-2 the stack holds 5, 2, so r = 2 is popped and l =
    // 5 becomes 3 in place.
    const double r = stack.Value[stack.Depth--];
    double& l = stack.Value[stack.Depth];
    switch (code) {
      case kOpAssign:
        break;  // the left operand stays, the right one is dropped
      case kOpAdd:
        l = l + r;
        break;
      case kOpSubtract:
        l = l - r;
        break;
      case kOpMultiply:
        l = GuardedMultiply(l, r, flag);
        break;
      case kOpDivide:
        l = GuardedDivideOk(l, r, wb.InputOk, flag);
        break;
      default:  // kOpPower
        l = GuardedPower(l, r, flag);
        break;
    }
    return;
  }
  double& v = stack.Value[stack.Depth];
  switch (code) {
    case kOpTan:
      v = GuardedDivideOk(std::sin(v), std::cos(v), wb.InputOk, flag);
      break;
    case kOpSin:
      v = GuardedSin(v);
      break;
    case kOpCos:
      v = GuardedCos(v);
      break;
    case kOpAtan:
      v = std::atan(v);
      break;
    case kOpAsin:
      v = ArcSine(wb, v);
      break;
    case kOpAcos:
      v = std::numbers::pi / 2.0 - ArcSine(wb, v);
      break;
    case kOpSqrt:
      v = GuardedPower(v, 0.5, flag);
      break;
    case kOpLn:
      v = GuardedLn(v, flag);
      break;
    case kOpExp:
      v = GuardedExp(v, flag);
      break;
    default:  // kOpLog
      v = GuardedLog10(v, flag);
      break;
  }
}

double EvaluateProgram(Workbench& wb, const CompiledExpression& code, double x, double y) {
  EvalStack stack;
  wb.EvalOk = true;
  const int length = std::clamp(code.CodeLength, 0, kMaxCodeLength);
  for (int i = 1; i <= length; ++i) {
    const int item = code.Code[i];
    if (code.CodeIsOperator[i]) {
      ApplyOperator(wb, stack, item);
      continue;
    }
    double value = 0.0;
    if (item == kSlotX) {
      value = x;
    } else if (item == kSlotY) {
      value = y;
    } else if (item >= kSlotFirstConstant && item < kSlotFirstLiteral) {
      value = wb.UserConstant[item - kSlotFirstConstant];
    } else if (item >= kSlotFirstLiteral && item <= kMaxCodeLength) {
      value = code.Literal[item];
    } else {
      // The 0.0 is still pushed, so the operators that follow find the depth they expect.
      Malformed(wb);  // no such slot
    }
    stack.Value[++stack.Depth] = value;
  }
  if (stack.Depth != 1) Malformed(wb);
  return stack.Depth > 0 ? stack.Value[1] : 0.0;
}

double EvaluateUserEquation(Workbench& wb, double x) {
  return EvaluateProgram(wb, wb.UserEquationCode, x, 0.0);
}

double EvaluateXTranspose(Workbench& wb, double x, double y) {
  return EvaluateProgram(wb, wb.XTransposeCode, x, y);
}

double EvaluateYTranspose(Workbench& wb, double x, double y) {
  return EvaluateProgram(wb, wb.YTransposeCode, x, y);
}

}  // namespace velmor
