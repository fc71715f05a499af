/*
 * Inverts a symmetric matrix by scaling it, reducing it to the identity while the same row steps
 * turn an identity into the inverse, and undoing the scaling.
 */
#include "workbench/fitting/symmetric_inverse.h"

#include <cmath>
#include <utility>

namespace velmor {

bool InvertSymmetric(NormalInverse m, int n, NormalInverse& inverse) {
  std::array<long double, kMaxTerms + 1> scale{};
  for (int i = 1; i <= n; ++i) {
    // Written as a negation so that a NaN on the diagonal is refused as well.
    if (!(m[i][i] > 0.0L)) return false;
    scale[i] = 1.0L / std::sqrt(m[i][i]);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m[i][j] *= scale[i] * scale[j];
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) inverse[i][j] = i == j ? 1.0L : 0.0L;
  for (int c = 1; c <= n; ++c) {
    int pivot = c;
    for (int r = c + 1; r <= n; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    // On this return inverse already holds half-reduced rows, so a caller must not use it after
    // false.
    if (std::fabs(m[pivot][c]) < 1e-18L) return false;
    std::swap(m[c], m[pivot]);
    std::swap(inverse[c], inverse[pivot]);
    const long double d = m[c][c];
    for (int j = 1; j <= n; ++j) {
      m[c][j] /= d;
      inverse[c][j] /= d;
    }
    for (int r = 1; r <= n; ++r) {
      if (r == c) continue;
      const long double g = m[r][c];
      if (g == 0.0L) continue;
      for (int j = 1; j <= n; ++j) {
        m[r][j] -= g * m[c][j];
        inverse[r][j] -= g * inverse[c][j];
      }
    }
  }
  // The same factors apply again, not their reciprocals: for the single entry 4 the scale is 0.5,
  // the scaled inverse 1, and the result 0.25.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) inverse[i][j] *= scale[i] * scale[j];
  return true;
}

}  // namespace velmor
