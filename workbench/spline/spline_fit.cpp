#include "workbench/spline/spline_fit.h"

#include "workbench/numeric/guarded.h"
#include "workbench/spline/spline_system.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

bool CountFits(const Workbench& wb, SplineKind kind) {
  return wb.WorkCount >= LeastSplinePoints(kind);
}

void Finish(Workbench& wb) {
  for (int i = 1; i <= wb.WorkCount; ++i) wb.SplineKnotY[i] = wb.WorkY[i];
  wb.SplineReady = true;
  wb.EquationKind = kSpline;
}

}  // namespace

int LeastSplinePoints(SplineKind kind) {
  switch (kind) {
    case SplineKind::kPointToPoint:
      return 2;
    case SplineKind::kCubic:
    case SplineKind::kTensioned:
      return 4;
  }
  return 4;
}

bool PointToPointFit(Workbench& wb) {
  if (!CountFits(wb, SplineKind::kPointToPoint)) return false;
  const auto& x = wb.WorkX;
  const auto& y = wb.WorkY;
  for (int i = 1; i < wb.WorkCount; ++i) {
    wb.SplineD[i] = 0.0;
    wb.SplineC[i] = 0.0;
    wb.SplineB[i] = GuardedDivide(y[i + 1] - y[i], x[i + 1] - x[i], wb.MathErrorFlag);
  }
  Finish(wb);
  return true;
}

bool CubicSplineFit(Workbench& wb) {
  if (!CountFits(wb, SplineKind::kCubic)) return false;
  const int n = wb.WorkCount;
  const auto& x = wb.WorkX;
  const auto& y = wb.WorkY;
  bool& error = wb.MathErrorFlag;
  const auto slope = [&](int i) { return GuardedDivide(y[i + 1] - y[i], x[i + 1] - x[i], error); };

  // One row per knot for the second derivatives s; the end rows make the
  // third derivative continuous at the second and the next-to-last knot.
  SplineSystem system(n);
  auto& L = system.L;
  auto& M = system.M;
  auto& U = system.U;
  auto& R = system.R;
  for (int i = 2; i <= n - 1; ++i) {
    L[i] = x[i] - x[i - 1];
    M[i] = 2.0 * (x[i + 1] - x[i - 1]);
    U[i] = x[i + 1] - x[i];
    R[i] = GuardedMultiply(6.0, slope(i) - slope(i - 1), error);
  }
  L[1] = x[3] - x[2];
  M[1] = -1.0 * (x[3] - x[1]);
  U[1] = x[2] - x[1];
  R[1] = 0.0;
  L[n] = x[n] - x[n - 1];
  M[n] = -1.0 * (x[n] - x[n - 2]);
  U[n] = x[n - 1] - x[n - 2];
  R[n] = 0.0;

  SolveSplineSystem(system, n, error);
  const auto& s = system.R;
  for (int i = 1; i < n; ++i) {
    const double h = x[i + 1] - x[i];
    wb.SplineD[i] = GuardedDivide((s[i + 1] - s[i]) / 6.0, h, error);
    wb.SplineC[i] = s[i] / 2.0;
    wb.SplineB[i] =
        slope(i) -
        (GuardedMultiply(h, s[i + 1], error) + GuardedMultiply(2.0 * h, s[i], error)) / 6.0;
  }
  Finish(wb);
  return true;
}

bool TensionedSplineFit(Workbench& wb) {
  if (!CubicSplineFit(wb)) return false;
  wb.TensionedSpline = true;
  wb.SplineReady = true;
  wb.EquationKind = kSpline;
  return true;
}

}  // namespace velmor
