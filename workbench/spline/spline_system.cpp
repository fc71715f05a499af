#include "workbench/spline/spline_system.h"

#include "workbench/numeric/guarded.h"

namespace velmor {

void SolveSplineSystem(SplineSystem& system, int n, bool& math_error) {
  auto& L = system.L;
  auto& M = system.M;
  auto& U = system.U;
  auto& R = system.R;
  // The elimination factor -a / b.
  const auto ratio = [&](double a, double b) { return GuardedDivide(-a, b, math_error); };
  const auto times = [&](double a, double b) { return GuardedMultiply(a, b, math_error); };

  // Row 2 loses s1 by row 1; then each row loses its left neighbour.
  double t = ratio(L[2], L[1]);
  M[2] += times(t, M[1]);
  U[2] += times(t, U[1]);
  R[2] += times(t, R[1]);
  for (int i = 2; i <= n - 2; ++i) {
    t = ratio(L[i + 1], M[i]);
    M[i + 1] += times(t, U[i]);
    R[i + 1] += times(t, R[i]);
  }
  // Row n loses s(n-2) and then s(n-1); what is left is its diagonal.
  t = ratio(L[n], M[n - 2]);
  M[n] += times(t, U[n - 2]);
  R[n] += times(t, R[n - 2]);
  t = ratio(M[n], M[n - 1]);
  M[n] = U[n] + times(t, U[n - 1]);
  R[n] += times(t, R[n - 1]);

  // Back substitution up to row 2, then row 1 loses s3 and s2.
  for (int k = n; k >= 3; --k) {
    t = ratio(U[k - 1], M[k]);
    R[k - 1] += times(t, R[k]);
  }
  t = ratio(U[1], M[3]);
  R[1] += times(t, R[3]);
  t = ratio(M[1], M[2]);
  R[1] += times(t, R[2]);

  for (int k = 1; k <= n; ++k) {
    const double diagonal = k == 1 ? L[1] : M[k];
    if (diagonal != 0.0) R[k] = GuardedDivide(R[k], diagonal, math_error);
  }
}

}  // namespace velmor
