#include "workbench/fitting/search_columns.h"

#include <algorithm>
#include <array>
#include <barrier>
#include <thread>
#include <vector>

#include "workbench/fitting/avx2_clones.h"
#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/normal_equations.h"
#include "workbench/fitting/quad_lanes.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/catalogue_codes.h"
#include "workbench/state/data_table.h"
#include "workbench/state/work_data.h"

namespace velmor {

SearchColumns::SearchColumns(const DataTable& data, const WorkData& work,
                             const TrialEquation& trial, const SearchPlan& plan, bool percent_error,
                             int threads)
    : plan_(plan), percent_error_(percent_error) {
  count_ = std::clamp(work.WorkCount, 0, WorkCapacity(work));
  stride_ = static_cast<std::size_t>(count_) + 1;
  too_few_points_ = data.NoData || work.WorkCount <= 1;
  scratch_ = trial;
  y_.assign(work.WorkY.begin(), work.WorkY.begin() + static_cast<std::ptrdiff_t>(stride_));
  w_.assign(work.WorkW.begin(), work.WorkW.begin() + static_cast<std::ptrdiff_t>(stride_));
  abs_min_nonzero_ = work.WorkYAbsMinNonzero;
  divisor_.resize(stride_);
  for (std::size_t k = 0; k < stride_; ++k) divisor_[k] = y_[k] != 0.0 ? y_[k] : abs_min_nonzero_;
  double sy = 0.0;
  for (int k = 1; k <= count_; ++k) {
    weights_ += w_[k];
    sy += FastGuardedMultiply(y_[k], w_[k], mean_error_);
    if (!(w_[k] >= 0.0)) growing_sums_ = false;
    if (!DirectOperand(w_[k])) weights_direct_ = false;
  }
  mean_ = GuardedDivide(sy, weights_, mean_error_);
  const int pairs = plan_.PairCount;
  const int ys = plan_.YtranCount;
  phi_.assign((pairs + 1) * stride_, 0.0);
  phi_error_.assign(pairs + 1, 0);
  phi_direct_.assign(pairs + 1, 0);
  yt_.assign((ys + 1) * stride_, 0.0);
  yt_error_.assign(ys + 1, 0);
  rhs_.assign((pairs + 1) * (ys + 1), 0.0);
  rhs_error_.assign(rhs_.size(), 0);
  cross_.assign((pairs + 1) * (pairs + 1), 0.0);
  cross_error_.assign(cross_.size(), 0);
  if (percent_error_) {
    z_.assign((ys + 1) * stride_, 0.0);
    z0_error_.assign(ys + 1, 0);
    scaled_.assign((pairs + 1) * (ys + 1) * stride_, 0.0);
    scaled_error_.assign((pairs + 1) * (ys + 1), 0);
    rhs_percent_.assign((pairs + 1) * (ys + 1), 0.0);
    rhs_percent_error_.assign(rhs_percent_.size(), 0);
    const std::size_t cells = static_cast<std::size_t>(ys + 1) * (pairs + 1) * (pairs + 1);
    cross_percent_.assign(cells, 0.0);
    cross_percent_error_.assign(cells, 0);
  }

  // Every cell is formed by one worker alone, so any number of workers
  // gives the same columns. The sums need every term column: the workers
  // meet between the two stages.
  // A small definition is built faster than workers start.
  const std::int64_t products =
      static_cast<std::int64_t>(pairs) * pairs * count_ * (percent_error_ ? ys + 1 : 1);
  const int workers = static_cast<int>(
      std::clamp<std::int64_t>(threads, 1, std::clamp<std::int64_t>(products / 50000, 1, pairs)));
  if (workers == 1) {
    BuildColumns(work, 0, 1);
    BuildSums(0, 1);
  } else {
    std::barrier meet(workers);
    std::vector<std::thread> team;
    for (int w = 0; w < workers; ++w)
      team.emplace_back([&, w] {
        BuildColumns(work, w, workers);
        meet.arrive_and_wait();
        BuildSums(w, workers);
      });
    for (std::thread& t : team) t.join();
  }
  z_.clear();
}

void SearchColumns::BuildColumns(const WorkData& work, int worker, int workers) {
  for (int pair = 1 + worker; pair <= plan_.PairCount; pair += workers) {
    bool e = false;
    bool direct = true;
    for (int k = 1; k <= count_; ++k) {
      phi_[Point(pair, k)] =
          TermAt(plan_.FunctionCode(pair), plan_.XtranCode(pair), work.WorkX[k], e);
      direct &= DirectOperand(phi_[Point(pair, k)]) || phi_[Point(pair, k)] == 0.0;
    }
    phi_error_[pair] = e;
    phi_direct_[pair] = direct;
  }
  for (int y = 1 + worker; y <= plan_.YtranCount; y += workers) {
    bool e = false;
    for (int k = 1; k <= count_; ++k)
      yt_[Point(y, k)] = TransformValue(plan_.ActiveYtranList[y], y_[k], e).value;
    yt_error_[y] = e;
    if (!percent_error_) continue;
    // Under percent error each point's contributions are divided twice by
    // z, its transformed y (the transformed smallest non-zero |y| for y = 0).
    bool z0_error = false;
    const double z0 = TransformValue(plan_.ActiveYtranList[y], abs_min_nonzero_, z0_error).value;
    z0_error_[y] = z0_error;
    for (int k = 1; k <= count_; ++k) z_[Point(y, k)] = y_[k] != 0.0 ? yt_[Point(y, k)] : z0;
  }
}

void SearchColumns::BuildSums(int worker, int workers) {
  const int pairs = plan_.PairCount;
  const int ys = plan_.YtranCount;
  const auto sum_of = [&](const double* a, const double* b, char& error) {
    bool e = false;
    double sum = 0.0;
    for (int k = 1; k <= count_; ++k)
      sum += FastGuardedMultiply(FastGuardedMultiply(a[k], b[k], e), w_[k], e);
    error = e;
    return sum;
  };
  for (int p = 1 + worker; p <= pairs; p += workers) {
    const double* phi = &phi_[Point(p, 0)];
    // Total error: sum of (phi_p * yt) * w and of (phi_p * phi_r) * w. The
    // products commute bit for bit, so the matrix is symmetric.
    for (int y = 1; y <= ys; ++y)
      rhs_[PairY(p, y)] = sum_of(phi, &yt_[Point(y, 0)], rhs_error_[PairY(p, y)]);
    for (int r = p; r <= pairs; ++r) {
      cross_[Cross(p, r)] = sum_of(phi, &phi_[Point(r, 0)], cross_error_[Cross(p, r)]);
      cross_[Cross(r, p)] = cross_[Cross(p, r)];
      cross_error_[Cross(r, p)] = cross_error_[Cross(p, r)];
    }
    if (!percent_error_) continue;
    // Percent error: sum of (yt * scaled_p) * w and of (scaled_p * phi_r) *
    // w, with scaled_p = (phi_p / z) / z.
    for (int y = 1; y <= ys; ++y) {
      double* scaled = &scaled_[PairY(p, y) * stride_];
      bool scale_error = false;
      for (int k = 1; k <= count_; ++k) {
        const double zk = z_[Point(y, k)];
        scaled[k] = GuardedDivide(GuardedDivide(phi[k], zk, scale_error), zk, scale_error);
      }
      scaled_error_[PairY(p, y)] = scale_error;
      rhs_percent_[PairY(p, y)] =
          sum_of(&yt_[Point(y, 0)], scaled, rhs_percent_error_[PairY(p, y)]);
      for (int r = 1; r <= pairs; ++r)
        cross_percent_[CrossY(y, p, r)] =
            sum_of(scaled, &phi_[Point(r, 0)], cross_percent_error_[CrossY(y, p, r)]);
    }
  }
}

// Built twice like FittedBlock: with AVX2 the products of a block of points
// are formed four at a time.
VELMOR_AVX2_CLONES
void SearchColumns::Figures(const double* fitted, TrialEquation& t, bool& e) const {
  const auto times = [&](double a, double b) { return FastGuardedMultiply(a, b, e); };
  const auto square = [&](double a) { return FastGuardedMultiply(a, a, e); };
  e = e || mean_error_;
  // The squared residuals, the squared relative residuals and (for the
  // correlation) the squared spreads about the mean, each summed in point
  // order as the statistics sum them.
  double sse = 0.0, srel = 0.0, ssr = 0.0;
  const auto guarded_point = [&](int k) {
    const double y = y_[k];
    const double residual = fitted[k] - y;
    sse += times(square(residual), w_[k]);
    const double relative =
        std::fabs(FastGuardedDivide(residual, y != 0.0 ? y : abs_min_nonzero_, e));
    srel += times(square(relative), w_[k]);
    ssr += times(square(fitted[k] - mean_), w_[k]);
  };
  int k = 1;
  if (weights_direct_ && DirectOperand(mean_)) {
    // Where every operand of a block's guarded products and quotients is
    // direct, each is the plain one and none raises the flag: the block's
    // products are formed four points at a time, then added in order.
    const Quad mean = {mean_, mean_, mean_, mean_};
    for (; k + kFittedBlock - 1 <= count_; k += kFittedBlock) {
      double squares[kFittedBlock], relatives[kFittedBlock], spreads[kFittedBlock];
      QuadMask plain = {-1, -1, -1, -1};
      for (int j = 0; j < kFittedBlock; j += 4) {
        const Quad f = LoadQuad(fitted + k + j);
        const Quad divisor = LoadQuad(&divisor_[k + j]);
        const Quad w = LoadQuad(&w_[k + j]);
        const Quad residual = f - LoadQuad(&y_[k + j]);
        const Quad relative = residual / divisor;
        const Quad spread = f - mean;
        const Quad square_residual = residual * residual;
        const Quad square_relative = relative * relative;
        const Quad square_spread = spread * spread;
        plain &= DirectQuad(residual) & DirectQuad(square_residual) & DirectQuad(divisor) &
                 DirectQuad(relative) & DirectQuad(square_relative) & DirectQuad(spread) &
                 DirectQuad(square_spread);
        StoreQuad(squares + j, square_residual * w);
        StoreQuad(relatives + j, square_relative * w);
        StoreQuad(spreads + j, square_spread * w);
      }
      if (!AllLanes(plain)) {
        for (int j = 0; j < kFittedBlock; ++j) guarded_point(k + j);
        continue;
      }
      for (int j = 0; j < kFittedBlock; ++j) {
        sse += squares[j];
        srel += relatives[j];
        ssr += spreads[j];
      }
    }
  }
  for (; k <= count_; ++k) guarded_point(k);
  t.TrialStdDev = std::sqrt(std::max(0.0, GuardedDivide(sse, weights_, e)));
  const double mean_relative = GuardedDivide(srel, weights_, e);
  double corr = ssr == 0.0 ? 0.0 : 1.0 - GuardedDivide(sse, ssr, e);
  if (sse == 0.0) corr = 1.0;
  t.TrialCorrCoeff = corr > 0.0 ? std::sqrt(corr) : 0.0;
  const double pct = 1.0 - mean_relative;
  t.TrialPctCorr = pct > 0.0 ? std::sqrt(pct) : 0.0;
}

// Built twice, the processor choosing at run time: with AVX2 the block's
// sums are formed four points at a time (never with fused multiply-add).
VELMOR_AVX2_CLONES
void SearchColumns::FittedBlock(const TrialEquation& t, const double* const* column, bool direct,
                                int from, int to, double* fitted, bool& e) const {
  const int n = t.TrialNterms;
  if (direct) {
    // Every coefficient is direct and every value of the trial's columns is
    // direct or zero: each guarded product is the plain one, or 0.0 where
    // the plain one is a zero of either sign. The sums start at +0.0 and so
    // never are -0.0, and adding a zero of either sign leaves them as they
    // are: the sums are the guarded ones, bit for bit, in the same order,
    // term after term for each point. Formed a block of points at a time,
    // term by term, for vector instructions.
    double s[kFittedBlock];
    const int count = to - from;
    for (int k = 0; k < kFittedBlock; ++k) s[k] = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double c = t.TrialCoef[i];
      const double* values = column[i] + from;
      if (count == kFittedBlock) {
        for (int k = 0; k < kFittedBlock; ++k) s[k] += c * values[k];
      } else {
        for (int k = 0; k < count; ++k) s[k] += c * values[k];
      }
    }
    if (IdentityYtran(t.TrialYtran)) {
      for (int k = 0; k < count; ++k) fitted[from + k] = s[k];
    } else if (t.TrialYtran == kTransformReciprocal) {
      for (int k = 0; k < count; ++k) fitted[from + k] = FastGuardedDivide(1.0, s[k], e);
    } else {
      for (int k = 0; k < count; ++k) fitted[from + k] = UntransformY(t.TrialYtran, s[k], e);
    }
    return;
  }
  for (int k = from; k < to; ++k) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += FastGuardedMultiply(t.TrialCoef[i], column[i][k], e);
    fitted[k] = UntransformY(t.TrialYtran, s, e);
  }
}

// Built twice like FittedBlock.
VELMOR_AVX2_CLONES
bool SearchColumns::OutRanked(const TrialEquation& t, const double* const* column, bool direct,
                              RankLimit limit, double* fitted, bool& e) const {
  const bool by_percent = limit.percent_error;
  // The figure as the statistics finish it from a partial sum, and whether
  // that figure keeps the fit out.
  bool scratch = false;
  const auto not_better = [&](double sum) {
    double figure = 0.0;
    if (by_percent) {
      const double pct = 1.0 - FastGuardedDivide(sum, weights_, scratch);
      figure = pct > 0.0 ? std::sqrt(pct) : 0.0;
      return (limit.last != nullptr && !(figure > limit.last->PctCorr)) ||
             (limit.has_bound && figure < limit.bound);
    }
    figure = std::sqrt(std::max(0.0, FastGuardedDivide(sum, weights_, scratch)));
    return (limit.last != nullptr && !(figure < limit.last->StdDev)) ||
           (limit.has_bound && figure > limit.bound);
  };
  double sum = 0.0;
  for (int from = 1; from <= count_; from += kFittedBlock) {
    const int to = std::min(from + kFittedBlock, count_ + 1);
    FittedBlock(t, column, direct, from, to, fitted, e);
    if (!by_percent && weights_direct_ && to - from == kFittedBlock) {
      // Where each residual and its square are direct (and so is every
      // weight), the guarded products are the plain ones: formed for the
      // block at once, then added in order as below.
      double squares[kFittedBlock];
      QuadMask plain = {-1, -1, -1, -1};
      for (int k = 0; k < kFittedBlock; k += 4) {
        const Quad residual = LoadQuad(fitted + from + k) - LoadQuad(&y_[from + k]);
        const Quad square = residual * residual;
        plain &= DirectQuad(residual) & DirectQuad(square);
        StoreQuad(squares + k, square * LoadQuad(&w_[from + k]));
      }
      if (AllLanes(plain)) {
        for (int k = 0; k < kFittedBlock; ++k) sum += squares[k];
        if (growing_sums_ && ((to - 1) & 7) == 0 && not_better(sum)) return true;
        continue;
      }
    }
    for (int k = from; k < to; ++k) {
      const double residual = fitted[k] - y_[k];
      if (by_percent) {
        const double relative = std::fabs(
            FastGuardedDivide(residual, y_[k] != 0.0 ? y_[k] : abs_min_nonzero_, scratch));
        sum +=
            FastGuardedMultiply(FastGuardedMultiply(relative, relative, scratch), w_[k], scratch);
      } else {
        sum +=
            FastGuardedMultiply(FastGuardedMultiply(residual, residual, scratch), w_[k], scratch);
      }
    }
    // Sums of terms that are never negative only grow: once a partial sum
    // is too large, the whole one is. Tested after every eighth point.
    if (growing_sums_ && ((to - 1) & 7) == 0 && not_better(sum)) return true;
  }
  return not_better(sum);
}

bool SearchColumns::Fit(const SearchCursor& c, FitCriterion criterion, TrialEquation& t,
                        RankLimit limit) const {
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
  // The marks of the sums, gathered without a branch for each.
  char marked = 0;
  for (int p = 1; p <= n; ++p) {
    const std::size_t py = PairY(pair[p], y);
    if (percent) {
      marked |= scaled_error_[py] | rhs_percent_error_[py];
      t.TrialCoef[p] = rhs_percent_[py];
      for (int r = 1; r <= n; ++r) {
        const std::size_t cell = CrossY(y, pair[p], pair[r]);
        marked |= cross_percent_error_[cell];
        t.NormalMatrix[p][r] = cross_percent_[cell];
      }
    } else {
      marked |= rhs_error_[py];
      t.TrialCoef[p] = rhs_[py];
      const double* row = &cross_[Cross(pair[p], 0)];
      const char* row_marks = &cross_error_[Cross(pair[p], 0)];
      for (int r = 1; r <= n; ++r) {
        marked |= row_marks[pair[r]];
        t.NormalMatrix[p][r] = row[pair[r]];
      }
    }
  }
  e = e || marked != 0;
  if (e) return false;
  SolveNormalEquations(t, e);
  if (e) return false;

  t.TrialStdDev = 0.0;
  if (too_few_points_) return true;
  // On the stack for the interactive workbench's points; the command line's
  // larger tables take the heap.
  std::array<double, kMaxPoints + 1> small_table;
  std::vector<double> large_table;
  double* fitted = small_table.data();
  if (count_ > kMaxPoints) {
    large_table.resize(static_cast<std::size_t>(count_) + 1);
    fitted = large_table.data();
  }
  std::array<const double*, kMaxTerms + 1> column{};
  bool direct = true;
  for (int i = 1; i <= n; ++i) {
    column[i] = &phi_[Point(pair[i], 0)];
    direct &= phi_direct_[pair[i]] && DirectOperand(t.TrialCoef[i]);
  }
  if (limit.Any()) {
    if (OutRanked(t, column.data(), direct, limit, fitted, e)) return false;
  } else {
    for (int from = 1; from <= count_; from += kFittedBlock)
      FittedBlock(t, column.data(), direct, from, std::min(from + kFittedBlock, count_ + 1), fitted,
                  e);
  }
  Figures(fitted, t, e);
  return !e;
}

}  // namespace velmor
