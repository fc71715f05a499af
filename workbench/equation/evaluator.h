#pragma once
// Running compiled formulas. An evaluation allocates nothing: its stack is a
// fixed array on the caller's stack. It reads the program and the constants
// and writes only the evaluation flags: illegal arithmetic is absorbed by the
// guarded operations (MathErrorFlag, and InputOk cleared by a division by
// zero); a malformed program (an operator short of operands, or not exactly
// one value left) clears EvalOk, sets MathErrorFlag and gives the bottom
// value of the stack, 0.0 when the stack is empty.

#include <array>

#include "workbench/state/compiled_expression.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor {

struct EvalStack {
  std::array<double, kMaxCodeLength + 1> Value;  // 1..Depth; no program pushes more
  int Depth = 0;
};

// One operator step on the stack: codes below 6 replace the two top values
// by their result, the others the top value.
void ApplyOperator(EvaluationFlags& flags, EvalStack& stack, int code);

// Runs a program with X = x and Y = y and the constants C0..C9.
double EvaluateProgram(const CompiledExpression& code,
                       const std::array<double, kConstants>& constants, EvaluationFlags& flags,
                       double x, double y);

// The user equation at x with the current constants (UserConstant).
double EvaluateUserEquation(const EquationState& equation, EvaluationFlags& flags, double x);
// The transposes at a point with independent value x and dependent value y.
double EvaluateXTranspose(const EquationState& equation, EvaluationFlags& flags, double x,
                          double y);
double EvaluateYTranspose(const EquationState& equation, EvaluationFlags& flags, double x,
                          double y);

}  // namespace velmor
