/*
 * Turns the sorted, merged working points into one cubic per interval, in powers of the distance
 * from the interval's left knot. Each fit checks the point count before it writes anything, fills
 * the coefficients and ends in Finish; the tensioned fit is the cubic fit plus a flag.
 */
#include "workbench/spline/spline_fit.h"

#include "workbench/numeric/guarded.h"
#include "workbench/spline/spline_system.h"

namespace velmor {
namespace {

// Whether the points are enough for the kind; if so the tables are made
// long enough for them.
bool CountFits(const WorkData& work, SplineTables& tables, SplineKind kind) {
  // A refusal leaves SplineReady as it was, so PrepareSplineData has to clear it beforehand.
  if (work.WorkCount < LeastSplinePoints(kind)) return false;
  MakeRoomForKnots(tables, work.WorkCount);
  return true;
}

// SplineKnotX and SplineKnotCount are not set here; FitPreparedSpline records them, and
// EvaluateSpline needs both.
void Finish(const WorkData& work, SplineTables& tables, EquationState& equation) {
  for (int i = 1; i <= work.WorkCount; ++i) tables.SplineKnotY[i] = work.WorkY[i];
  equation.SplineReady = true;
  equation.EquationKind = kSpline;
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

bool PointToPointFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                     EvaluationFlags& flags) {
  if (!CountFits(work, tables, SplineKind::kPointToPoint)) return false;
  const auto& x = work.WorkX;
  const auto& y = work.WorkY;
  for (int i = 1; i < work.WorkCount; ++i) {
    // Zero terms let EvaluateSpline use its one cubic formula for straight lines too.
    tables.SplineD[i] = 0.0;
    tables.SplineC[i] = 0.0;
    tables.SplineB[i] = GuardedDivide(y[i + 1] - y[i], x[i + 1] - x[i], flags.MathErrorFlag);
  }
  Finish(work, tables, equation);
  return true;
}

bool CubicSplineFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                    EvaluationFlags& flags) {
  if (!CountFits(work, tables, SplineKind::kCubic)) return false;
  const int n = work.WorkCount;
  const auto& x = work.WorkX;
  const auto& y = work.WorkY;
  bool& error = flags.MathErrorFlag;
  const auto slope = [&](int i) { return GuardedDivide(y[i + 1] - y[i], x[i + 1] - x[i], error); };

  // One row per knot for the second derivatives s; the end rows make the
  // third derivative continuous at the second and the next-to-last knot.
  SplineSystem system(n);
  auto& L = system.L;
  auto& M = system.M;
  auto& U = system.U;
  auto& R = system.R;
  // Interior rows make the first derivative continuous. For y = x squared at x = 0, 1, 2, 3 the
  // slopes are 1, 3, 5, so R is 12 and s = 2 solves 1*2 + 4*2 + 1*2 = 12.
  for (int i = 2; i <= n - 1; ++i) {
    L[i] = x[i] - x[i - 1];
    M[i] = 2.0 * (x[i + 1] - x[i - 1]);
    U[i] = x[i + 1] - x[i];
    R[i] = GuardedMultiply(6.0, slope(i) - slope(i - 1), error);
  }
  // The end rows are shifted: row 1 weighs s[1], s[2], s[3] and row n weighs s[n-2], s[n-1], s[n],
  // so the system is not plainly tridiagonal.
  L[1] = x[3] - x[2];
  M[1] = -1.0 * (x[3] - x[1]);
  U[1] = x[2] - x[1];
  R[1] = 0.0;
  L[n] = x[n] - x[n - 1];
  M[n] = -1.0 * (x[n] - x[n - 2]);
  U[n] = x[n - 1] - x[n - 2];
  R[n] = 0.0;

  SolveSplineSystem(system, n, error);
  // The solver has replaced the right-hand sides in R with the second derivatives.
  const auto& s = system.R;
  for (int i = 1; i < n; ++i) {
    const double h = x[i + 1] - x[i];
    tables.SplineD[i] = GuardedDivide((s[i + 1] - s[i]) / 6.0, h, error);
    tables.SplineC[i] = s[i] / 2.0;
    // In the same example the first interval gets D = 0, C = 1 and B = 1 - (2 + 4) / 6 = 0, which
    // is x squared again.
    tables.SplineB[i] =
        slope(i) -
        (GuardedMultiply(h, s[i + 1], error) + GuardedMultiply(2.0 * h, s[i], error)) / 6.0;
  }
  Finish(work, tables, equation);
  return true;
}

bool TensionedSplineFit(const WorkData& work, SplineTables& tables, EquationState& equation,
                        EvaluationFlags& flags) {
  if (!CubicSplineFit(work, tables, equation, flags)) return false;
  // The tension itself is not read here; EvaluateSpline applies it, so changing it needs no new
  // coefficients.
  tables.TensionedSpline = true;
  equation.SplineReady = true;
  equation.EquationKind = kSpline;
  return true;
}

}  // namespace velmor
