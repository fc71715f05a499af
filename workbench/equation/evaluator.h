#pragma once
// Running compiled formulas. An evaluation allocates nothing: its stack is a
// fixed array on the caller's stack. Illegal arithmetic is absorbed by the
// guarded operations (MathErrorFlag); a malformed program (an operator short
// of operands, or not exactly one value left) clears EvalOk, sets
// MathErrorFlag and gives the bottom value of the stack, 0.0 when the stack
// is empty.

#include <array>

#include "workbench/state/workbench.h"

namespace velmor {

struct EvalStack {
  std::array<double, kMaxCodeLength + 1> Value;  // 1..Depth; no program pushes more
  int Depth = 0;
};

// One operator step on the stack: codes below 6 replace the two top values
// by their result, the others the top value.
void ApplyOperator(Workbench& wb, EvalStack& stack, int code);

// Runs a program with X = x and Y = y; constants come from UserConstant.
double EvaluateProgram(Workbench& wb, const CompiledExpression& code, double x, double y);

// The user equation at x with the current constants.
double EvaluateUserEquation(Workbench& wb, double x);
// The transposes at a point with independent value x and dependent value y.
double EvaluateXTranspose(Workbench& wb, double x, double y);
double EvaluateYTranspose(Workbench& wb, double x, double y);

}  // namespace velmor
