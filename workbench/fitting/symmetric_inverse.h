#pragma once
// The inverse of the normal matrix of a linear combination, for the
// standard errors of its coefficients and the leverage of its points.

#include <array>

#include "workbench/fitting/catalogue.h"

namespace velmor {

using NormalInverse = std::array<std::array<long double, kMaxTerms + 1>, kMaxTerms + 1>;

// The inverse of the symmetric matrix m (1..n), by Gauss-Jordan elimination
// with partial pivoting on the matrix scaled to a unit diagonal. False when
// it is singular.
bool InvertSymmetric(NormalInverse m, int n, NormalInverse& inverse);

}  // namespace velmor
