/*
 * Evaluates an equation in two stages: each term is a function of the transformed x, and the sum
 * of coefficients times terms is then taken back to y's own scale.
 */
#include "workbench/fitting/linear_combination.h"

#include <algorithm>

#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

double TermAt(int function, int xtran, double x, bool& math_error) {
  const TermValue u = TransformValue(xtran, x, math_error);
  return FunctionValue(function, u.value, math_error).value;
}

double CombinationValue(int ytran, int n, const TermCodes& function, const TermCodes& xtran,
                        const TermCoefs& coef, double x, bool& math_error) {
  double s = 0.0;
  // The clamp keeps the index inside the arrays, whose element 0 is unused.
  for (int i = 1; i <= std::clamp(n, 0, kMaxTerms); ++i)
    s += GuardedMultiply(coef[i], TermAt(function[i], xtran[i], x, math_error), math_error);
  return UntransformY(ytran, s, math_error);
}

}  // namespace velmor
