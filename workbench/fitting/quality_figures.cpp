/*
 * Measures how closely an equation's values match the working points, in the data's own Y scale.
 * Both public routes, one for a trial with solved coefficients and one for a row of the active
 * equation, first test for too few points, then fill a column of fitted values at 1..count and
 * hand it to the same two-pass calculation. The results go into the trial passed in, and math
 * errors are gathered in one flag that is only raised here, not cleared. Coefficients must be
 * solved before the trial route is called.
 */
#include "workbench/fitting/quality_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/plain_operand.h"
#include "workbench/fitting/term_columns.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/candidate_table.h"
#include "workbench/state/data_table.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

using FittedValues = PointColumn;

// Not a pure test: the deviation is cleared on each call, and when there are enough points
// FittedFigures later overwrites the 0.
bool TooFewPoints(const DataTable& data, const WorkData& work, TrialEquation& trial) {
  trial.TrialStdDev = 0.0;
  return data.NoData || work.WorkCount <= 1;
}

// The figures from the fitted value of every working point.
void Figures(const WorkData& work, const FittedValues& fitted, TrialEquation& trial,
             bool& math_error) {
  // The struct borrows the columns' storage, so it must not outlive this call. The cap on the
  // count keeps the loops within the columns.
  const FigurePoints points{work.WorkY.data(), work.WorkW.data(),
                            std::min(work.WorkCount, WorkCapacity(work)), work.WorkYAbsMinNonzero};
  FittedFigures(points, fitted.data(), trial, math_error);
}

}  // namespace

// Two passes are needed because the spread is taken about a mean known only after the first. With
// y = 1, 3, weights 1 and fitted values 1.2, 2.8, sse is 0.08 and TrialStdDev sqrt(0.08 / 2) =
// 0.2; the mean is 2, ssr is 1.28, and TrialCorrCoeff is sqrt(1 - 0.08 / 1.28), about 0.968.
void FittedFigures(const FigurePoints& points, const double* fitted, TrialEquation& t, bool& e) {
  // Every fit measures itself here: the common case of each guarded
  // operation inline.
  const auto times = [&](double a, double b) { return FastGuardedMultiply(a, b, e); };
  const auto square = [&](double a) { return FastGuardedMultiply(a, a, e); };
  const int count = points.count;

  double weights = 0.0, sse = 0.0, sy = 0.0, srel = 0.0;
  for (int k = 1; k <= count; ++k) {
    const double y = points.y[k];
    const double w = points.w[k];
    const double residual = fitted[k] - y;
    weights += w;
    // Plain values (plain_operand.h; at most four meet in a product) need
    // no guard.
    if (PlainOperand(residual) && PlainOperand(y) && PlainOperand(w)) {
      sse += residual * residual * w;
      sy += y * w;
      // Division by y is possible here because a plain y is never 0. An exact residual of 0 is not
      // plain and takes the guarded path.
      const double relative = std::fabs(residual / y);
      srel += relative * relative * w;
      continue;
    }
    sse += times(square(residual), w);
    sy += times(y, w);
    // At y = 0 the error is taken relative to the smallest non-zero |y|: a residual of 0.1 with
    // that smallest value 2 counts as 0.05.
    const double relative =
        std::fabs(FastGuardedDivide(residual, y != 0.0 ? y : points.abs_min_nonzero, e));
    srel += times(square(relative), w);
  }
  // The divisor is the sum of the weights, not the degrees of freedom; CannotEnter in
  // rank_criterion.cpp relies on this to get the sum of squares back.
  t.TrialStdDev = std::sqrt(std::max(0.0, GuardedDivide(sse, weights, e)));
  const double mean = GuardedDivide(sy, weights, e);
  const double mean_relative = GuardedDivide(srel, weights, e);

  // The spread of the fitted values about the data's weighted mean.
  double ssr = 0.0;
  // Summed afresh beside ssr; without the reset each squared residual would count twice.
  sse = 0.0;
  for (int k = 1; k <= count; ++k) {
    const double spread = fitted[k] - mean;
    const double residual = fitted[k] - points.y[k];
    const double w = points.w[k];
    if (PlainOperand(spread) && PlainOperand(residual) && PlainOperand(w)) {
      ssr += spread * spread * w;
      sse += residual * residual * w;
      continue;
    }
    ssr += times(square(spread), w);
    sse += times(square(residual), w);
  }
  // Fitted values all equal to the mean give ssr = 0 and skip the division. The exact-fit test
  // must come after, so that constant data matched exactly still gives 1. When sse exceeds ssr the
  // value is negative and the coefficient becomes 0.
  double corr = ssr == 0.0 ? 0.0 : 1.0 - GuardedDivide(sse, ssr, e);
  if (sse == 0.0) corr = 1.0;
  t.TrialCorrCoeff = corr > 0.0 ? std::sqrt(corr) : 0.0;
  const double pct = 1.0 - mean_relative;
  t.TrialPctCorr = pct > 0.0 ? std::sqrt(pct) : 0.0;
}

void TrialStatistics(const DataTable& data, const WorkData& work, TrialEquation& t,
                     bool& math_error, TermColumns* columns) {
  if (TooFewPoints(data, work, t)) return;
  FittedValues fitted(work.WorkX.size());
  const int count = std::min(work.WorkCount, WorkCapacity(work));
  if (columns == nullptr) {
    for (int k = 1; k <= count; ++k)
      fitted[k] = CombinationValue(t.TrialYtran, t.TrialNterms, t.TrialFunction, t.TrialXtran,
                                   t.TrialCoef, work.WorkX[k], math_error);
  } else {
    // CombinationValue on the columns' values: the flag any of them would
    // raise is raised at once (nothing reads it before the end).
    bool& e = math_error;
    const int n = std::clamp(t.TrialNterms, 0, kMaxTerms);
    std::array<const TermColumn*, kMaxTerms + 1> term{};
    for (int i = 1; i <= n; ++i) {
      // The pointers are kept while further terms are looked up, so a column must stay in place
      // when another is requested.
      term[static_cast<std::size_t>(i)] = &columns->Term(t.TrialFunction[i], t.TrialXtran[i]);
      e = e || term[static_cast<std::size_t>(i)]->any_flagged;
    }
    for (int k = 1; k <= count; ++k) {
      const auto K = static_cast<std::size_t>(k);
      double s = 0.0;
      for (int i = 1; i <= n; ++i)
        s += FastGuardedMultiply(t.TrialCoef[i], term[static_cast<std::size_t>(i)]->value[K], e);
      // The sum lies on the transformed Y scale; it is taken back here because the residuals are
      // formed against the untransformed WorkY.
      fitted[k] = IdentityYtran(t.TrialYtran) ? s : UntransformY(t.TrialYtran, s, e);
    }
  }
  Figures(work, fitted, t, math_error);
}

void ActiveEquationStatistics(const DataTable& data, const ActiveEquation& active,
                              TrialEquation& trial, EvaluationFlags& flags, int row) {
  const WorkData& work = active.work;
  if (TooFewPoints(data, work, trial)) return;
  FittedValues fitted(work.WorkX.size());
  for (int k = 1; k <= std::min(work.WorkCount, PointCapacity(data)); ++k)
    fitted[k] = EvaluateActive(active, flags, row, work.WorkX[k]);
  Figures(work, fitted, trial, flags.MathErrorFlag);
}

}  // namespace velmor
