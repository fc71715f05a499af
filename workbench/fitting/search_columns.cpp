#include "workbench/fitting/search_columns.h"

#include <algorithm>
#include <array>

#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/normal_equations.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

SearchColumns::SearchColumns(const Workbench& wb, const SearchPlan& plan, bool percent_error)
    : plan_(plan), percent_error_(percent_error) {
  count_ = std::clamp(wb.WorkCount, 0, kMaxPoints);
  stride_ = static_cast<std::size_t>(count_) + 1;
  too_few_points_ = wb.NoData || wb.WorkCount <= 1;
  scratch_ = wb.Trial;
  y_.assign(wb.WorkY.begin(), wb.WorkY.begin() + static_cast<std::ptrdiff_t>(stride_));
  w_.assign(wb.WorkW.begin(), wb.WorkW.begin() + static_cast<std::ptrdiff_t>(stride_));
  abs_min_nonzero_ = wb.WorkYAbsMinNonzero;
  const int pairs = plan_.PairCount;
  const int ys = plan_.YtranCount;

  phi_.assign((pairs + 1) * stride_, 0.0);
  phi_error_.assign(pairs + 1, 0);
  for (int pair = 1; pair <= pairs; ++pair) {
    bool e = false;
    for (int k = 1; k <= count_; ++k)
      phi_[Point(pair, k)] =
          TermAt(plan_.FunctionCode(pair), plan_.XtranCode(pair), wb.WorkX[k], e);
    phi_error_[pair] = e;
  }
  yt_.assign((ys + 1) * stride_, 0.0);
  yt_error_.assign(ys + 1, 0);
  for (int y = 1; y <= ys; ++y) {
    bool e = false;
    for (int k = 1; k <= count_; ++k)
      yt_[Point(y, k)] = TransformValue(plan_.ActiveYtranList[y], y_[k], e).value;
    yt_error_[y] = e;
  }

  // Total error: sum of (phi_p * yt) * w and of (phi_p * phi_r) * w. The
  // products commute bit for bit, so the matrix is symmetric.
  rhs_.assign((pairs + 1) * (ys + 1), 0.0);
  rhs_error_.assign(rhs_.size(), 0);
  for (int pair = 1; pair <= pairs; ++pair) {
    for (int y = 1; y <= ys; ++y) {
      bool e = false;
      double sum = 0.0;
      for (int k = 1; k <= count_; ++k)
        sum +=
            GuardedMultiply(GuardedMultiply(phi_[Point(pair, k)], yt_[Point(y, k)], e), w_[k], e);
      rhs_[PairY(pair, y)] = sum;
      rhs_error_[PairY(pair, y)] = e;
    }
  }
  cross_.assign((pairs + 1) * (pairs + 1), 0.0);
  cross_error_.assign(cross_.size(), 0);
  for (int p = 1; p <= pairs; ++p) {
    for (int r = p; r <= pairs; ++r) {
      bool e = false;
      double sum = 0.0;
      for (int k = 1; k <= count_; ++k)
        sum += GuardedMultiply(GuardedMultiply(phi_[Point(p, k)], phi_[Point(r, k)], e), w_[k], e);
      cross_[Cross(p, r)] = cross_[Cross(r, p)] = sum;
      cross_error_[Cross(p, r)] = cross_error_[Cross(r, p)] = e;
    }
  }
  if (percent_error_) BuildPercent();
}

void SearchColumns::BuildPercent() {
  const int pairs = plan_.PairCount;
  const int ys = plan_.YtranCount;
  // Each point's contributions are divided twice by z, its transformed y
  // (the transformed smallest non-zero |y| for y = 0).
  z0_error_.assign(ys + 1, 0);
  std::vector<double> z((ys + 1) * stride_, 0.0);
  for (int y = 1; y <= ys; ++y) {
    bool e = false;
    const double z0 = TransformValue(plan_.ActiveYtranList[y], abs_min_nonzero_, e).value;
    z0_error_[y] = e;
    for (int k = 1; k <= count_; ++k) z[Point(y, k)] = y_[k] != 0.0 ? yt_[Point(y, k)] : z0;
  }
  const std::size_t per_pair_y = stride_;
  scaled_.assign((pairs + 1) * (ys + 1) * per_pair_y, 0.0);
  scaled_error_.assign((pairs + 1) * (ys + 1), 0);
  rhs_percent_.assign((pairs + 1) * (ys + 1), 0.0);
  rhs_percent_error_.assign(rhs_percent_.size(), 0);
  for (int pair = 1; pair <= pairs; ++pair) {
    for (int y = 1; y <= ys; ++y) {
      double* scaled = &scaled_[PairY(pair, y) * per_pair_y];
      bool scale_error = false;
      for (int k = 1; k <= count_; ++k) {
        const double zk = z[Point(y, k)];
        scaled[k] =
            GuardedDivide(GuardedDivide(phi_[Point(pair, k)], zk, scale_error), zk, scale_error);
      }
      scaled_error_[PairY(pair, y)] = scale_error;
      bool e = false;
      double sum = 0.0;
      for (int k = 1; k <= count_; ++k)
        sum += GuardedMultiply(GuardedMultiply(yt_[Point(y, k)], scaled[k], e), w_[k], e);
      rhs_percent_[PairY(pair, y)] = sum;
      rhs_percent_error_[PairY(pair, y)] = e;
    }
  }
  const std::size_t cells = static_cast<std::size_t>(ys + 1) * (pairs + 1) * (pairs + 1);
  cross_percent_.assign(cells, 0.0);
  cross_percent_error_.assign(cells, 0);
  for (int y = 1; y <= ys; ++y) {
    for (int p = 1; p <= pairs; ++p) {
      const double* scaled = &scaled_[PairY(p, y) * per_pair_y];
      for (int r = 1; r <= pairs; ++r) {
        bool e = false;
        double sum = 0.0;
        for (int k = 1; k <= count_; ++k)
          sum += GuardedMultiply(GuardedMultiply(scaled[k], phi_[Point(r, k)], e), w_[k], e);
        cross_percent_[CrossY(y, p, r)] = sum;
        cross_percent_error_[CrossY(y, p, r)] = e;
      }
    }
  }
}

bool SearchColumns::Fit(const SearchCursor& c, FitCriterion criterion, TrialEquation& t) const {
  const int n = std::clamp(c.Nterms, 1, kMaxTerms);
  const int y = c.CurrentYIndex;
  const bool percent = criterion == FitCriterion::kPercent;
  std::array<int, kMaxTerms + 1> pair{};
  t.TrialNterms = n;
  t.TrialYtran = plan_.ActiveYtranList[y];
  bool e = yt_error_[y];
  if (percent) e = e || z0_error_[y];
  for (int i = 1; i <= n; ++i) {
    pair[i] = c.Combination[i];
    t.TrialFunction[i] = plan_.FunctionCode(pair[i]);
    t.TrialXtran[i] = plan_.XtranCode(pair[i]);
    e = e || phi_error_[pair[i]];
  }
  for (int p = 1; p <= n; ++p) {
    const std::size_t py = PairY(pair[p], y);
    if (percent) {
      e = e || scaled_error_[py] || rhs_percent_error_[py];
      t.TrialCoef[p] = rhs_percent_[py];
      for (int r = 1; r <= n; ++r) {
        const std::size_t cell = CrossY(y, pair[p], pair[r]);
        e = e || cross_percent_error_[cell];
        t.NormalMatrix[p][r] = cross_percent_[cell];
      }
    } else {
      e = e || rhs_error_[py];
      t.TrialCoef[p] = rhs_[py];
      for (int r = 1; r <= n; ++r) {
        const std::size_t cell = Cross(pair[p], pair[r]);
        e = e || cross_error_[cell];
        t.NormalMatrix[p][r] = cross_[cell];
      }
    }
  }
  if (e) return false;
  SolveNormalEquations(t, e);
  if (e) return false;

  t.TrialStdDev = 0.0;
  if (too_few_points_) return true;
  std::array<double, kMaxPoints + 1> fitted;
  std::array<const double*, kMaxTerms + 1> column{};
  for (int i = 1; i <= n; ++i) column[i] = &phi_[Point(pair[i], 0)];
  for (int k = 1; k <= count_; ++k) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += GuardedMultiply(t.TrialCoef[i], column[i][k], e);
    fitted[k] = UntransformY(t.TrialYtran, s, e);
  }
  const FigurePoints points{y_.data(), w_.data(), count_, abs_min_nonzero_};
  FittedFigures(points, fitted.data(), t, e);
  return !e;
}

}  // namespace velmor
