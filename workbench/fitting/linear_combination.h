#pragma once
// The value of a linear combination of catalogue terms at an x.

#include <array>

#include "workbench/fitting/catalogue.h"

namespace velmor {

using TermCodes = std::array<int, kMaxTerms + 1>;     // 1..9
using TermCoefs = std::array<double, kMaxTerms + 1>;  // 1..9

// One term's basis value, function(transform(x)). A value the function
// cannot give (ln of a non-positive value, exp out of range) raises the math
// error flag like every other illegal operation, so that a fit drops the
// trial and a task reports it.
double TermAt(int function, int xtran, double x, bool& math_error);

// y of Ytran(y) = sum of coef[i] * TermAt(function[i], xtran[i], x), i = 1..n.
// No terms give UntransformY(ytran, 0).
double CombinationValue(int ytran, int n, const TermCodes& function, const TermCodes& xtran,
                        const TermCoefs& coef, double x, bool& math_error);

}  // namespace velmor
