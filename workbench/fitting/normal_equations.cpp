/*
 * Sets up and solves the linear system for the trial's coefficients. BuildNormalEquations leaves
 * the right-hand side in TrialCoef, and SolveNormalEquations turns that same array into the
 * solution while overwriting the matrix, so every solve needs a fresh build. Neither clears the
 * error flag, and the build runs on after an error, so the caller must clear it before and test it
 * after.
 */
#include "workbench/fitting/normal_equations.h"

#include <algorithm>
#include <array>

#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

void BuildNormalEquations(Workbench& wb, FitCriterion criterion) {
  TrialEquation& t = wb.Trial;
  bool& e = wb.MathErrorFlag;
  const int n = std::clamp(t.TrialNterms, 1, kMaxTerms);
  for (int p = 1; p <= n; ++p) {
    t.TrialCoef[p] = 0.0;
    for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] = 0.0;
  }
  const auto times = [&](double a, double b) { return GuardedMultiply(a, b, e); };
  const auto over = [&](double a, double b) { return GuardedDivide(a, b, e); };
  // Computed only under percent error, so that a failing transform here cannot drop a total-error
  // trial that never uses the value.
  const double z_of_zero = criterion == FitCriterion::kPercent
                               ? TransformValue(t.TrialYtran, wb.WorkYAbsMinNonzero, e).value
                               : 1.0;

  std::array<double, kMaxTerms + 1> phi{};
  for (int k = 1; k <= std::clamp(wb.WorkCount, 0, kMaxPoints); ++k) {
    const double x = wb.WorkX[k];
    const double w = wb.WorkW[k];
    const double yt = TransformValue(t.TrialYtran, wb.WorkY[k], e).value;
    for (int i = 1; i <= n; ++i) phi[i] = TermAt(t.TrialFunction[i], t.TrialXtran[i], x, e);
    if (criterion == FitCriterion::kTotal) {
      for (int p = 1; p <= n; ++p) {
        t.TrialCoef[p] += times(times(phi[p], yt), w);
        for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] += times(times(phi[p], phi[r]), w);
      }
    } else {
      const double z = wb.WorkY[k] != 0.0 ? yt : z_of_zero;
      for (int p = 1; p <= n; ++p) {
        // A phi of 8 with Z = 2 gives 8 / 2 / 2 = 2, a weight of 1 / Z^2. Dividing twice avoids
        // forming Z^2, which would overflow for a Z of 1e200.
        const double scaled = over(over(phi[p], z), z);
        t.TrialCoef[p] += times(times(yt, scaled), w);
        for (int r = 1; r <= n; ++r) t.NormalMatrix[p][r] += times(times(scaled, phi[r]), w);
      }
    }
  }
}

void SolveNormalEquations(TrialEquation& t, bool& e) {
  const int n = std::clamp(t.TrialNterms, 1, kMaxTerms);
  auto& m = t.NormalMatrix;
  auto& b = t.TrialCoef;
  t.PivotOk = true;
  for (int i = 1; i <= n; ++i) {
    if (m[i][i] == 0.0) {
      t.PivotOk = false;
      e = true;
      return;
    }
    // The reciprocal is taken before the row is scaled, because the scaling overwrites the pivot
    // itself; g below is copied for the same reason.
    const double c = GuardedDivide(1.0, m[i][i], e);
    for (int j = i; j <= n; ++j) m[i][j] = GuardedMultiply(m[i][j], c, e);
    b[i] = GuardedMultiply(b[i], c, e);
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const double g = m[j][i];
      // Starting at column i is enough, as the pivot row is already zero to its left. Rows (2, 1 |
      // 3) and (1, 3 | 4) become (1, 0.5 | 1.5) and (0, 2.5 | 2.5), then give coefficients 1 and
      // 1.
      for (int k = i; k <= n; ++k)
        m[j][k] = GuardedSubtract(m[j][k], GuardedMultiply(m[i][k], g, e), e);
      b[j] = GuardedSubtract(b[j], GuardedMultiply(b[i], g, e), e);
    }
  }
}

}  // namespace velmor
