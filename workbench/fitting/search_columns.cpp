#include "workbench/fitting/search_columns.h"

#include <algorithm>
#include <array>
#include <barrier>
#include <limits>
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
    if (!DirectOperand(divisor_[k])) divisors_direct_ = false;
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

// Reads columns that other workers filled, so it may start only after the whole of BuildColumns is
// done. The owner of p also writes the mirrored cells: (2,5) and (5,2) both belong to the worker
// that has pair 2.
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
  // A low p has more partners r >= p than a high one, and the interleaving spreads that uneven
  // load.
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
        // Two divisions instead of one by zk * zk, a product that rounds differently and could
        // overflow or vanish by itself.
        scaled[k] = GuardedDivide(GuardedDivide(phi[k], zk, scale_error), zk, scale_error);
      }
      scaled_error_[PairY(p, y)] = scale_error;
      rhs_percent_[PairY(p, y)] =
          sum_of(&yt_[Point(y, 0)], scaled, rhs_percent_error_[PairY(p, y)]);
      // Runs over the full range of r, since scaled_p * phi_r and scaled_r * phi_p may round
      // differently and one half can't be copied from the other.
      for (int r = 1; r <= pairs; ++r)
        cross_percent_[CrossY(y, p, r)] =
            sum_of(scaled, &phi_[Point(r, 0)], cross_percent_error_[CrossY(y, p, r)]);
    }
  }
}

namespace {

// The fitted values of the points from .. to - 1 (at most kFittedBlock) into
// fitted[0 .. to - from - 1]; `direct` when every coefficient and every
// value of the columns is direct or zero (no product needs its guard).
// Inlined into each build of the function that calls it.
[[gnu::always_inline]] inline void FittedBlock(const TrialEquation& t, const double* const* column,
                                               bool direct, int from, int to, double* fitted,
                                               bool& e) {
  constexpr int kBlock = SearchColumns::kFittedBlock;
  const int n = t.TrialNterms;
  const int count = to - from;
  if (direct) {
    // Every coefficient is direct and every value of the trial's columns is
    // direct or zero: each guarded product is the plain one, or 0.0 where
    // the plain one is a zero of either sign. The sums start at +0.0 and so
    // never are -0.0, and adding a zero of either sign leaves them as they
    // are: the sums are the guarded ones, bit for bit, in the same order,
    // term after term for each point. Formed a block of points at a time,
    // term by term, for vector instructions.
    double s[kBlock];
    for (int k = 0; k < kBlock; ++k) s[k] = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double c = t.TrialCoef[i];
      const double* values = column[i] + from;
      if (count == kBlock) {
        for (int k = 0; k < kBlock; ++k) s[k] += c * values[k];
      } else {
        for (int k = 0; k < count; ++k) s[k] += c * values[k];
      }
    }
    if (IdentityYtran(t.TrialYtran)) {
      for (int k = 0; k < count; ++k) fitted[k] = s[k];
    } else if (t.TrialYtran == kTransformReciprocal) {
      for (int k = 0; k < count; ++k) fitted[k] = FastGuardedDivide(1.0, s[k], e);
    } else if (t.TrialYtran == kTransformLn) {
      for (int k = 0; k < count; ++k) fitted[k] = FastGuardedExp(s[k], e);
    } else {
      for (int k = 0; k < count; ++k) fitted[k] = UntransformY(t.TrialYtran, s[k], e);
    }
    return;
  }
  for (int k = 0; k < count; ++k) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += FastGuardedMultiply(t.TrialCoef[i], column[i][from + k], e);
    fitted[k] = UntransformY(t.TrialYtran, s, e);
  }
}

// FittedBlock's direct case for a whole block, kept in registers: the
// block's values as two quads, formed by the same operations in the same
// order (the sums term after term, then the back transform of each).
// Values stored one at a time and loaded four at a time would wait for
// the stores each time.
[[gnu::always_inline]] inline void DirectFittedQuads(const TrialEquation& t,
                                                     const double* const* column, int from,
                                                     Quad& low, Quad& high, bool& e) {
  low = Quad{0.0, 0.0, 0.0, 0.0};
  high = low;
  for (int i = 1; i <= t.TrialNterms; ++i) {
    const double c = t.TrialCoef[i];
    const Quad cs = {c, c, c, c};
    low += cs * LoadQuad(column[i] + from);
    high += cs * LoadQuad(column[i] + from + 4);
  }
  if (IdentityYtran(t.TrialYtran)) return;
  const auto each = [&](Quad& q, auto back) {
    q = Quad{back(q[0]), back(q[1]), back(q[2]), back(q[3])};
  };
  if (t.TrialYtran == kTransformReciprocal) {
    // 1 is direct: where every sum is direct too, each guarded quotient is
    // the plain one.
    if (AllLanes(DirectQuad(low) & DirectQuad(high))) {
      const Quad one = {1.0, 1.0, 1.0, 1.0};
      low = one / low;
      high = one / high;
      return;
    }
    const auto reciprocal = [&](double v) { return FastGuardedDivide(1.0, v, e); };
    each(low, reciprocal);
    each(high, reciprocal);
  } else if (t.TrialYtran == kTransformLn) {
    const auto exp = [&](double v) { return FastGuardedExp(v, e); };
    each(low, exp);
    each(high, exp);
  } else {
    const auto back = [&](double v) { return UntransformY(t.TrialYtran, v, e); };
    each(low, back);
    each(high, back);
  }
}

}  // namespace

// Built twice, the processor choosing at run time: with AVX2 the sums and
// products of a block of points are formed four points at a time (never
// with fused multiply-add).
VELMOR_AVX2_CLONES
bool SearchColumns::Measure(TrialEquation& t, const double* const* column, bool direct,
                            RankLimit limit, bool& e) const {
  const bool check = limit.Any();
  const bool by_percent = limit.percent_error;
  // The ranking figure as the statistics finish it from a partial sum, and
  // whether that figure keeps the fit out. Its flags are not the fit's.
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
  // Under total error a partial sum below `safe` gives a figure below the
  // limit's, whatever the roundings, so that the figure itself is formed
  // only above it: with the limit's figure L and the sum of the weights W
  // direct, safe rounds to at most L^2 W (1 - 1e-9) (1 + 3u), and a sum
  // below it gives a quotient below 10^100, formed as sum / W (or as
  // 1e-100 when far smaller, still below L), whose rounding and that of its
  // root stay far within the margin of 1e-9. No finite limit: no sum is
  // out. Otherwise every test forms the figure.
  double safe = -std::numeric_limits<double>::infinity();
  if (check && !by_percent) {
    double figure = std::numeric_limits<double>::infinity();
    if (limit.last != nullptr) figure = limit.last->StdDev;
    if (limit.has_bound) figure = std::min(figure, limit.bound);
    if (figure == std::numeric_limits<double>::infinity())
      safe = figure;
    else if (DirectOperand(figure) && DirectOperand(weights_) && weights_ > 0.0)
      safe = figure * figure * weights_ * (1.0 - 1e-9);
  }
  const auto out = [&](double sum) { return !(sum < safe) && not_better(sum); };
  const auto times = [&](double a, double b) { return FastGuardedMultiply(a, b, e); };
  const auto square = [&](double a) { return FastGuardedMultiply(a, a, e); };
  // The squared residuals, the squared relative residuals and (for the
  // correlation) the squared spreads about the mean, each summed in point
  // order as the statistics sum them.
  // The three sums side by side in one vector (the fourth lane unused):
  // each lane adds its own terms in point order.
  Quad sums = {0.0, 0.0, 0.0, 0.0};
  const auto guarded_point = [&](int k, double fitted, double& sse, double& srel, double& ssr) {
    const double y = y_[k];
    const double residual = fitted - y;
    sse += times(square(residual), w_[k]);
    const double relative =
        std::fabs(FastGuardedDivide(residual, y != 0.0 ? y : abs_min_nonzero_, e));
    srel += times(square(relative), w_[k]);
    ssr += times(square(fitted - mean_), w_[k]);
  };
  // Where every operand of a block's guarded products and quotients is
  // direct, each is the plain one and none raises the flag: the block's
  // products are formed four points at a time, then added in order. A
  // square is direct only where its root is (10^-25 .. 10^25), so the
  // squares' tests cover the residuals, relative residuals and spreads;
  // every divisor is tested once for the search.
  const bool quads = weights_direct_ && divisors_direct_ && DirectOperand(mean_);
  const Quad mean = {mean_, mean_, mean_, mean_};
  const Quad zero = {0.0, 0.0, 0.0, 0.0};
  for (int from = 1; from <= count_; from += kFittedBlock) {
    const int to = std::min(from + kFittedBlock, count_ + 1);
    const bool whole = to - from == kFittedBlock;
    double fitted[kFittedBlock];
    Quad low, high;
    if (direct && whole) {
      DirectFittedQuads(t, column, from, low, high, e);
    } else {
      FittedBlock(t, column, direct, from, to, fitted, e);
      if (whole) {
        low = LoadQuad(fitted);
        high = LoadQuad(fitted + 4);
      }
    }
    bool plain_block = false;
    if (quads && whole) {
      Quad squares[2], relatives[2], spreads[2];
      QuadMask plain = {-1, -1, -1, -1};
      for (int j = 0; j < 2; ++j) {
        const Quad f = j == 0 ? low : high;
        const Quad residual = f - LoadQuad(&y_[from + 4 * j]);
        const Quad relative = residual / LoadQuad(&divisor_[from + 4 * j]);
        const Quad spread = f - mean;
        const Quad square_residual = residual * residual;
        const Quad square_relative = relative * relative;
        const Quad square_spread = spread * spread;
        // A spread of exactly zero (a fit through the mean) has the guarded
        // square 0.0 and the guarded product 0.0 with the weight; the plain
        // ones are zeros too, which leave the sum as it is.
        plain &= DirectSquareQuad(square_residual) & DirectSquareQuad(square_relative) &
                 (DirectSquareQuad(square_spread) | (spread == 0.0));
        const Quad w = LoadQuad(&w_[from + 4 * j]);
        squares[j] = square_residual * w;
        relatives[j] = square_relative * w;
        spreads[j] = square_spread * w;
      }
      if (AllLanes(plain)) {
        plain_block = true;
        // Each point's three terms gathered into one vector to add.
        for (int j = 0; j < 2; ++j) {
          const Quad a = squares[j], b = relatives[j], c = spreads[j];
          const Quad ab_even = __builtin_shufflevector(a, b, 0, 4, 2, 6);
          const Quad ab_odd = __builtin_shufflevector(a, b, 1, 5, 3, 7);
          const Quad c_even = __builtin_shufflevector(c, zero, 0, 4, 2, 6);
          const Quad c_odd = __builtin_shufflevector(c, zero, 1, 5, 3, 7);
          sums += __builtin_shufflevector(ab_even, c_even, 0, 1, 4, 5);
          sums += __builtin_shufflevector(ab_odd, c_odd, 0, 1, 4, 5);
          sums += __builtin_shufflevector(ab_even, c_even, 2, 3, 6, 7);
          sums += __builtin_shufflevector(ab_odd, c_odd, 2, 3, 6, 7);
        }
      }
    }
    if (!plain_block && direct && whole) {
      StoreQuad(fitted, low);
      StoreQuad(fitted + 4, high);
    }
    if (!plain_block) {
      double sse = sums[0], srel = sums[1], ssr = sums[2];
      for (int k = from; k < to; ++k) guarded_point(k, fitted[k - from], sse, srel, ssr);
      sums = Quad{sse, srel, ssr, 0.0};
    }
    // Sums of terms that are never negative only grow: once a partial sum
    // is too large, the whole one is. Tested after every eighth point.
    if (check && growing_sums_ && ((to - 1) & 7) == 0 && out(by_percent ? sums[1] : sums[0]))
      return true;
  }
  const double sse = sums[0], srel = sums[1], ssr = sums[2];
  if (check && out(by_percent ? srel : sse)) return true;
  e = e || mean_error_;
  t.TrialStdDev = std::sqrt(std::max(0.0, FastGuardedDivide(sse, weights_, e)));
  const double mean_relative = FastGuardedDivide(srel, weights_, e);
  double corr = ssr == 0.0 ? 0.0 : 1.0 - FastGuardedDivide(sse, ssr, e);
  if (sse == 0.0) corr = 1.0;
  t.TrialCorrCoeff = corr > 0.0 ? std::sqrt(corr) : 0.0;
  const double pct = 1.0 - mean_relative;
  t.TrialPctCorr = pct > 0.0 ? std::sqrt(pct) : 0.0;
  return false;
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
  std::array<const double*, kMaxTerms + 1> column{};
  bool direct = true;
  for (int i = 1; i <= n; ++i) {
    column[i] = &phi_[Point(pair[i], 0)];
    direct &= phi_direct_[pair[i]] && DirectOperand(t.TrialCoef[i]);
  }
  if (Measure(t, column.data(), direct, limit, e)) return false;
  return !e;
}

}  // namespace velmor
