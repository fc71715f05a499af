/*
 * Samples a fitted curve at given x values and works out its 95 % confidence or prediction band.
 * SampleFit sends a linear combination to SampleCombination, which works in transformed y, and
 * other equations to SampleOther, which works in y with numeric derivatives. For a band both
 * evaluate the fit again at the work points; MakeBasis turns the derivatives, residuals and
 * weights into variance, t and covariance, and BandHalfWidth applies them at one x. An empty
 * covariance, passed up from the matrix inversion, means the curve has no band.
 */
#include "workbench/report/fit_band.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/student_t.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

namespace velmor::report {
namespace {

// The inverse of a symmetric positive definite p x p matrix by its
// Cholesky factor, after scaling it to a unit diagonal. Empty when it is
// not positive definite.
std::vector<double> InverseOfSymmetric(std::vector<long double> m, int p) {
  std::vector<long double> scale(static_cast<std::size_t>(p));
  auto at = [p](std::vector<long double>& a, int i, int j) -> long double& {
    return a[static_cast<std::size_t>(i * p + j)];
  };
  // Scaling the diagonal to 1 makes the pivot limit below independent of the units of the
  // constants. The negated comparison also turns away NaN.
  for (int i = 0; i < p; ++i) {
    if (!(at(m, i, i) > 0.0L)) return {};
    scale[static_cast<std::size_t>(i)] = 1.0L / std::sqrt(at(m, i, i));
  }
  for (int i = 0; i < p; ++i)
    for (int j = 0; j < p; ++j)
      at(m, i, j) *= scale[static_cast<std::size_t>(i)] * scale[static_cast<std::size_t>(j)];
  // m = L L^T, L kept in the lower triangle.
  for (int j = 0; j < p; ++j) {
    long double d = at(m, j, j);
    for (int k = 0; k < j; ++k) d -= at(m, j, k) * at(m, j, k);
    // A pivot this small means nearly dependent columns, such as two terms that differ by a
    // constant factor; there is then no usable inverse and so no band.
    if (!(d > 1e-15L)) return {};
    at(m, j, j) = std::sqrt(d);
    for (int i = j + 1; i < p; ++i) {
      long double s = at(m, i, j);
      for (int k = 0; k < j; ++k) s -= at(m, i, k) * at(m, j, k);
      at(m, i, j) = s / at(m, j, j);
    }
  }
  // Columns of the inverse: solve L L^T x = e_c.
  std::vector<double> inverse(static_cast<std::size_t>(p * p));
  std::vector<long double> x(static_cast<std::size_t>(p));
  for (int c = 0; c < p; ++c) {
    // Forward through L, then backward through its transpose, whose element (i, k) is read as (k,
    // i). x is overwritten in place, which works because the backward loop reads entries it has
    // already solved.
    for (int i = 0; i < p; ++i) {
      long double s = i == c ? 1.0L : 0.0L;
      for (int k = 0; k < i; ++k) s -= at(m, i, k) * x[static_cast<std::size_t>(k)];
      x[static_cast<std::size_t>(i)] = s / at(m, i, i);
    }
    for (int i = p - 1; i >= 0; --i) {
      long double s = x[static_cast<std::size_t>(i)];
      for (int k = i + 1; k < p; ++k) s -= at(m, k, i) * x[static_cast<std::size_t>(k)];
      x[static_cast<std::size_t>(i)] = s / at(m, i, i);
    }
    // Undoes the scaling: what was inverted is S m S, so a factor of S on both sides of its
    // inverse gives the inverse of m.
    for (int i = 0; i < p; ++i)
      inverse[static_cast<std::size_t>(i * p + c)] =
          static_cast<double>(x[static_cast<std::size_t>(i)] * scale[static_cast<std::size_t>(i)] *
                              scale[static_cast<std::size_t>(c)]);
  }
  return inverse;
}

// What a fit's band needs besides the derivatives at x.
struct BandBasis {
  std::vector<double> covariance;
  double t = 0.0;
  double residual_variance = 0.0;
  double mean_weight = 1.0;
};

// s^2, t and the covariance from the fit's values at the points.
BandBasis MakeBasis(const std::vector<std::vector<double>>& rows, const std::vector<double>& v,
                    const std::vector<double>& residuals, int p) {
  BandBasis basis;
  long double sse = 0.0L, sum_v = 0.0L;
  int n = 0;
  for (std::size_t k = 0; k < v.size(); ++k) {
    // Counting a point of weight 0 would inflate the degrees of freedom.
    if (v[k] == 0.0) continue;
    ++n;
    sse += v[k] * residuals[k] * residuals[k];
    sum_v += v[k];
  }
  // Without more points than constants there is no scatter left to estimate, and the basis goes
  // back with its covariance empty.
  if (n <= p || p <= 0) return basis;
  basis.residual_variance = static_cast<double>(sse / (n - p));
  basis.mean_weight = static_cast<double>(sum_v / n);
  // 0.975 leaves 2.5 % in each tail, which makes 95 % two-sided. Ten points and two constants give
  // 8 degrees of freedom and a t of about 2.31.
  basis.t = StudentTQuantile(0.975, n - p);
  basis.covariance = CovarianceFromDerivatives(rows, v, basis.residual_variance);
  return basis;
}

// The linear combination's terms at x.
std::vector<double> Terms(const CandidateRow& row, double x, bool& flag) {
  std::vector<double> g;
  for (int i = 1; i <= row.Nterms; ++i)
    g.push_back(TermAt(row.Function[static_cast<std::size_t>(i)],
                       row.Xtran[static_cast<std::size_t>(i)], x, flag));
  return g;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  long double s = 0.0L;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    s += static_cast<long double>(a[i]) * b[i];
  return static_cast<double>(s);
}

SampledFit SampleCombination(const WorkData& work, const FitResults& fits, int row_number,
                             const std::vector<double>& xs, BandKind band) {
  const CandidateRow& row =
      fits.Candidates[static_cast<std::size_t>(std::clamp(row_number, 1, kCandidateRows))];
  const int p = std::clamp(row.Nterms, 1, kMaxTerms);
  std::vector<double> coef;
  for (int i = 1; i <= p; ++i) coef.push_back(row.Coef[static_cast<std::size_t>(i)]);
  bool flag = false;
  const double z_of_zero = TransformValue(row.Ytran, work.WorkYAbsMinNonzero, flag).value;

  BandBasis basis;
  if (band != BandKind::kNone) {
    // The problem the fit solved: transformed y, weights w (or w / Z^2).
    std::vector<std::vector<double>> rows;
    std::vector<double> v, residuals;
    for (int k = 1; k <= work.WorkCount; ++k) {
      flag = false;
      const double x = work.WorkX[static_cast<std::size_t>(k)];
      const double y = work.WorkY[static_cast<std::size_t>(k)];
      const double yt = TransformValue(row.Ytran, y, flag).value;
      double weight = work.WorkW[static_cast<std::size_t>(k)];
      if (row.PercentError) {
        // Percent weighting divides by the square of the transformed value: weight 1 at z = 10
        // becomes 0.01. Where y is 0, z_of_zero takes the place of z.
        const double z = y != 0.0 ? yt : z_of_zero;
        weight = z != 0.0 ? weight / (z * z) : 0.0;
      }
      std::vector<double> g = Terms(row, x, flag);
      residuals.push_back(yt - Dot(g, coef));
      rows.push_back(std::move(g));
      // A point whose transform or terms raised flag stays in the lists with weight 0, so the
      // three keep the same indices and MakeBasis skips it.
      v.push_back(flag ? 0.0 : weight);
    }
    basis = MakeBasis(rows, v, residuals, p);
  }

  SampledFit fit;
  fit.has_band = !basis.covariance.empty();
  for (double x : xs) {
    CurveSample s;
    s.x = x;
    flag = false;
    const std::vector<double> g = Terms(row, x, flag);
    const double vt = Dot(g, coef);
    s.y = UntransformY(row.Ytran, vt, flag);
    s.valid = !flag && std::isfinite(s.y);
    if (s.valid && fit.has_band) {
      double extra = 0.0;
      // A prediction band adds the scatter of one new observation to the uncertainty of the curve
      // itself.
      if (band == BandKind::kPrediction) {
        extra = basis.residual_variance / basis.mean_weight;
        if (row.PercentError) extra *= vt * vt;
      }
      const double h = BandHalfWidth(g, basis.covariance, basis.t, extra);
      bool bound_flag = false;
      // The band is symmetric in transformed y, not in y. A falling transform swaps the two
      // bounds, hence min and max. bound_flag is separate, so a bound that cannot be turned back
      // costs the band at this x but keeps the curve point.
      const double a = UntransformY(row.Ytran, vt - h, bound_flag);
      const double b = UntransformY(row.Ytran, vt + h, bound_flag);
      s.banded = !bound_flag && std::isfinite(a) && std::isfinite(b);
      s.low = std::min(a, b);
      s.high = std::max(a, b);
    }
    fit.samples.push_back(s);
  }
  return fit;
}

// The equation whose constants the derivatives move: `moved` is the
// equation `curve` reads.
struct MovedCurve {
  EquationState& moved;
  const ActiveEquation& curve;
  EvaluationFlags& flags;
};

// The user equation's value at x and its derivatives by the used
// constants (central differences).
double UserValue(const MovedCurve& m, double x, bool& failed) {
  // Cleared first, or an earlier failure would count against this x. failed is set but not reset
  // here, so a caller can gather the outcome of several evaluations in it.
  m.flags.MathErrorFlag = false;
  const double y = EvaluateActive(m.curve, m.flags, 1, x);
  failed = failed || m.flags.MathErrorFlag || !std::isfinite(y);
  return y;
}

std::vector<double> UserDerivatives(const MovedCurve& m, const std::vector<int>& used, double x,
                                    bool& failed) {
  std::vector<double> g;
  for (int c : used) {
    double& constant = m.moved.UserConstant[static_cast<std::size_t>(c)];
    const double saved = constant;
    // The step follows the constant's size: 2 gives 2e-6. The inner limit keeps it above zero for
    // a constant of 0, where it is 1e-12.
    const double h = 1e-6 * std::max(std::fabs(saved), 1e-6);
    constant = saved + h;
    const double up = UserValue(m, x, failed);
    constant = saved - h;
    const double down = UserValue(m, x, failed);
    // Put back from the copy, as adding h again could leave a rounding error that builds up over
    // the points.
    constant = saved;
    g.push_back((up - down) / (2.0 * h));
  }
  return g;
}

SampledFit SampleOther(const MovedCurve& m, const std::vector<double>& xs, BandKind band,
                       const UserFitWeighting& weighting) {
  const WorkData& work = m.curve.work;
  std::vector<int> used;
  // Other kinds leave used empty, which gives the curve without a band.
  if (m.moved.EquationKind == kUserDefined)
    for (int c = 0; c < kConstants; ++c)
      if (m.moved.ConstantUsed[static_cast<std::size_t>(c)]) used.push_back(c);
  BandBasis basis;
  if (band != BandKind::kNone && !used.empty()) {
    // In Y, weighted as the fit was.
    std::vector<std::vector<double>> rows;
    std::vector<double> v, residuals;
    for (int k = 1; k <= work.WorkCount; ++k) {
      bool failed = false;
      const double x = work.WorkX[static_cast<std::size_t>(k)];
      const double observed = work.WorkY[static_cast<std::size_t>(k)];
      const double y = UserValue(m, x, failed);
      rows.push_back(UserDerivatives(m, used, x, failed));
      residuals.push_back(observed - y);
      double weight = 1.0;
      if (weighting.weighted) {
        weight = work.WorkW[static_cast<std::size_t>(k)];
        // A percent fit divides by the square of the observed y: weight 1 at y = 5 becomes 0.04. A
        // y of 0 gets weight 0 and drops out.
        if (weighting.percent) weight = observed != 0.0 ? weight / (observed * observed) : 0.0;
      }
      v.push_back(failed ? 0.0 : weight);
    }
    basis = MakeBasis(rows, v, residuals, static_cast<int>(used.size()));
    // MakeBasis has already multiplied by s^2, so it is divided out again; the test avoids a
    // division by 0.
    if (weighting.absolute_sigma && basis.residual_variance > 0.0) {
      // The weights are 1/sigma^2 of known sigma: no scaling by s^2.
      for (double& c : basis.covariance) c /= basis.residual_variance;
      basis.residual_variance = 1.0;
    }
  }
  SampledFit fit;
  fit.has_band = !basis.covariance.empty();
  for (double x : xs) {
    CurveSample s;
    s.x = x;
    bool failed = false;
    s.y = UserValue(m, x, failed);
    // Settled before the derivatives reuse failed: trouble there costs the band at this x, not the
    // curve point.
    s.valid = !failed;
    if (s.valid && fit.has_band) {
      const std::vector<double> g = UserDerivatives(m, used, x, failed);
      const double extra =
          band == BandKind::kPrediction ? basis.residual_variance / basis.mean_weight : 0.0;
      const double h = BandHalfWidth(g, basis.covariance, basis.t, extra);
      s.banded = !failed && std::isfinite(h);
      s.low = s.y - h;
      s.high = s.y + h;
    }
    fit.samples.push_back(s);
  }
  return fit;
}

}  // namespace

// Sums w g g^T over the points, inverts the sum and multiplies by s^2. For one constant with
// derivative 1 at 4 points of weight 1 the sum is 4, so the variance is s^2 / 4. The result is
// empty when the matrix cannot be inverted.
std::vector<double> CovarianceFromDerivatives(const std::vector<std::vector<double>>& rows,
                                              const std::vector<double>& weights,
                                              double residual_variance) {
  if (rows.empty()) return {};
  const int p = static_cast<int>(rows.front().size());
  if (p == 0) return {};
  std::vector<long double> normal(static_cast<std::size_t>(p * p), 0.0L);
  for (std::size_t k = 0; k < rows.size() && k < weights.size(); ++k) {
    if (weights[k] == 0.0 || static_cast<int>(rows[k].size()) != p) continue;
    for (int i = 0; i < p; ++i)
      for (int j = 0; j < p; ++j)
        normal[static_cast<std::size_t>(i * p + j)] += static_cast<long double>(weights[k]) *
                                                       rows[k][static_cast<std::size_t>(i)] *
                                                       rows[k][static_cast<std::size_t>(j)];
  }
  std::vector<double> covariance = InverseOfSymmetric(normal, p);
  for (double& c : covariance) c *= residual_variance;
  return covariance;
}

// The variance of the curve at x is g^T C g. With g = 2, C = 0.25, t = 2 and an extra variance of
// 3 that is 1 + 3 = 4, so the half width is 2 * 2 = 4. A covariance whose size does not match g
// gives NaN.
double BandHalfWidth(const std::vector<double>& g, const std::vector<double>& covariance, double t,
                     double extra_variance) {
  const std::size_t p = g.size();
  if (covariance.size() != p * p) return NAN;
  long double q = 0.0L;
  for (std::size_t i = 0; i < p; ++i)
    for (std::size_t j = 0; j < p; ++j)
      q += static_cast<long double>(g[i]) * covariance[i * p + j] * g[j];
  // Rounding can push a variance near 0 below it, and the square root would then be NaN.
  return t * std::sqrt(std::max(0.0, static_cast<double>(q) + extra_variance));
}

SampledFit SampleFit(const ActiveEquation& active, EvaluationFlags& flags, int row,
                     const std::vector<double>& xs, BandKind band,
                     const UserFitWeighting& weighting) {
  // SampleOther clears and reads this shared flag as it evaluates, so the caller's state is kept
  // here and put back at the end.
  const bool saved_flag = flags.MathErrorFlag;
  SampledFit fit;
  if (active.equation.EquationKind == kLinearCombination) {
    fit = SampleCombination(active.work, active.fits, row, xs, band);
  } else {
    // The derivatives move the constants: on a copy of the equation, so
    // that the active one keeps its own.
    EquationState moved = active.equation;
    const ActiveEquation curve{moved, active.fits, active.spline, active.spline_settings,
                               active.work};
    fit = SampleOther({moved, curve, flags}, xs, band, weighting);
  }
  flags.MathErrorFlag = saved_flag;
  return fit;
}

}  // namespace velmor::report
