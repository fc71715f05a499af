#pragma once
// The banded linear system of the cubic spline's knot second derivatives.

#include <array>

#include "workbench/state/workbench.h"

namespace velmor {

// Row i reads L[i] s[i-1] + M[i] s[i] + U[i] s[i+1] = R[i] for the interior
// rows. Rows 1 and n tie the first and last three unknowns instead:
// L[1] s[1] + M[1] s[2] + U[1] s[3] = R[1] and
// L[n] s[n-2] + M[n] s[n-1] + U[n] s[n] = R[n].
struct SplineSystem {
  explicit SplineSystem(int rows)
      : L(static_cast<std::size_t>(rows) + 1), M(L.size()), U(L.size()), R(L.size()) {}
  PointColumn L, M, U, R;
};

// Solves the system of n rows (4 <= n <= the rows it was made for) by elimination along the band;
// the solution replaces R. Products and quotients are guarded and raise
// math_error when they had to be replaced.
void SolveSplineSystem(SplineSystem& system, int n, bool& math_error);

}  // namespace velmor
