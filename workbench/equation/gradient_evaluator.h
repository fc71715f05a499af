#pragma once
// The user equation's value and its exact derivatives with respect to the
// fitted constants, in one run over the compiled postfix program (forward
// mode: every stack entry carries its value and its gradient). The values
// are those of the plain evaluator, operation for operation, through the
// same guarded arithmetic; the derivatives are those of the operations as
// written. Nothing is shared: the run reads only its arguments, so any
// number of threads may run it at once.

#include <array>

#include "workbench/state/compiled_expression.h"

namespace velmor {

// At most this many constants are fitted (C0..C9).
constexpr int kMaxGradient = 10;

// Which constants are differentiated: slot[k] is the index (0..count-1) of
// constant Ck in the gradient, or -1 for a constant held at its value.
struct GradientPlan {
  std::array<int, kMaxGradient> index{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int count = 0;
};

struct ValueAndGradient {
  double value = 0.0;
  std::array<double, kMaxGradient> gradient{};  // 0..count-1 of the plan
  // True when the program is malformed or a guarded operation replaced a
  // value that could not be computed (the plain evaluator's MathErrorFlag):
  // the value is then the replacement's, not the equation's.
  bool replaced = false;
};

// Runs the program at x with the constants C0..C9 (Y is 0, as in the user
// equation).
ValueAndGradient EvaluateWithGradient(const CompiledExpression& code,
                                      const std::array<double, kMaxGradient>& constants,
                                      const GradientPlan& plan, double x);

}  // namespace velmor
