/*
 * Runs compiled postfix programs on a small value stack. EvaluateProgram pushes the value of each
 * operand slot and hands each operator to ApplyOperator, which replaces its operands by the
 * result; the three entry points at the end choose the program and supply X, Y and the constants.
 * Errors do not stop a run: they are left in the caller's EvaluationFlags, and a number is
 * returned in every case.
 */
#include "workbench/equation/evaluator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/equation/operators.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

namespace {

void Malformed(EvaluationFlags& flags) {
  flags.EvalOk = false;
  flags.MathErrorFlag = true;
}

// Arcsine through the arctangent: an argument outside -1..1 is absorbed by
// the guarded power and division.
double ArcSine(EvaluationFlags& flags, double v) {
  // For v = 0.6 the power gives 0.8 and the quotient 0.75, whose arctangent is 0.6435. At 1 or -1
  // the divisor is 0, so the guarded division decides the result.
  bool& flag = flags.MathErrorFlag;
  return std::atan(GuardedDivideOk(v, GuardedPower(1.0 - v * v, 0.5, flag), flags.InputOk, flag));
}

}  // namespace

void ApplyOperator(EvaluationFlags& flags, EvalStack& stack, int code) {
  const int needed = code < kFirstUnaryCode ? 2 : 1;
  // Once EvalOk is clear, later operators leave the stack alone. The range test also turns away
  // the two parenthesis codes, which lie above kLastEvaluatedCode.
  if (!flags.EvalOk || code < 0 || code > kLastEvaluatedCode || stack.Depth < needed) {
    Malformed(flags);
    return;
  }
  bool& flag = flags.MathErrorFlag;
  if (needed == 2) {
    // The right operand was pushed last. For X 3 - with X = 5, r is 3, l refers to the 5 below it,
    // and 2 is left in that place.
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
        l = GuardedDivideOk(l, r, flags.InputOk, flag);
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
      v = GuardedDivideOk(std::sin(v), std::cos(v), flags.InputOk, flag);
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
      v = ArcSine(flags, v);
      break;
    case kOpAcos:
      v = std::numbers::pi / 2.0 - ArcSine(flags, v);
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

double EvaluateProgram(const CompiledExpression& code,
                       const std::array<double, kConstants>& constants, EvaluationFlags& flags,
                       double x, double y) {
  EvalStack stack;
  // Only EvalOk starts afresh; MathErrorFlag and InputOk gather over many runs until a caller
  // resets them.
  flags.EvalOk = true;
  // An item pushes at most one value, so this limit also keeps Depth within the stack array.
  const int length = std::clamp(code.CodeLength, 0, kMaxCodeLength);
  for (int i = 1; i <= length; ++i) {
    const int item = code.Code[i];
    if (code.CodeIsOperator[i]) {
      ApplyOperator(flags, stack, item);
      continue;
    }
    double value = 0.0;
    if (item == kSlotX) {
      value = x;
    } else if (item == kSlotY) {
      value = y;
    } else if (item >= kSlotFirstConstant && item < kSlotFirstLiteral) {
      // Operand numbers share one range: constants are counted from kSlotFirstConstant, while a
      // literal's number is itself its index in Literal.
      value = constants[item - kSlotFirstConstant];
    } else if (item >= kSlotFirstLiteral && item <= kMaxCodeLength) {
      value = code.Literal[item];
    } else {
      // The 0.0 is still pushed, but with EvalOk clear no later operator will work on it.
      Malformed(flags);  // no such slot
    }
    stack.Value[++stack.Depth] = value;
  }
  // A sound program leaves one value. X 2 without an operator leaves two, and the bottom one, X,
  // is returned with the flags set.
  if (stack.Depth != 1) Malformed(flags);
  return stack.Depth > 0 ? stack.Value[1] : 0.0;
}

double EvaluateUserEquation(const EquationState& equation, EvaluationFlags& flags, double x) {
  // Y is passed as 0.0, so a user equation that reads Y sees zero.
  return EvaluateProgram(equation.UserEquationCode, equation.UserConstant, flags, x, 0.0);
}

double EvaluateXTranspose(const EquationState& equation, EvaluationFlags& flags, double x,
                          double y) {
  return EvaluateProgram(equation.XTransposeCode, equation.UserConstant, flags, x, y);
}

double EvaluateYTranspose(const EquationState& equation, EvaluationFlags& flags, double x,
                          double y) {
  return EvaluateProgram(equation.YTransposeCode, equation.UserConstant, flags, x, y);
}

}  // namespace velmor
