#pragma once
// The value of a linear combination of catalogue terms at an x.

#include <array>

#include "workbench/fitting/catalogue.h"

namespace velmor {

using TermCodes = std::array<int, kMaxTerms + 1>;     // 1..9
using TermCoefs = std::array<double, kMaxTerms + 1>;  // 1..9

// One term's basis value, function(transform(x)). The usable flags are not
// consulted: the transforms raise the math error flag through the guarded
// arithmetic, while the functions ln and exp give their stand-in values
// (-100, e^+-100) without raising it, so a fit keeps a form whose ln(x)
// term meets x <= 0 and an evaluation there reports no illegal operation.
double TermAt(int function, int xtran, double x, bool& math_error);

// y of Ytran(y) = sum of coef[i] * TermAt(function[i], xtran[i], x), i = 1..n.
// No terms give UntransformY(ytran, 0).
double CombinationValue(int ytran, int n, const TermCodes& function, const TermCodes& xtran,
                        const TermCoefs& coef, double x, bool& math_error);

}  // namespace velmor
