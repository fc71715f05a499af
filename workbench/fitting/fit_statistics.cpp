#include "workbench/fitting/fit_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/statistics_work.h"
#include "workbench/fitting/symmetric_inverse.h"
#include "workbench/fitting/term_columns.h"
#include "workbench/fitting/term_value.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

// The root mean square of the residuals below this share of that of y:
// what is left is rounding residue of the data and of the solution.
constexpr long double kExactShare = 1e-12L;

// A term whose largest contribution to the fitted values is below this
// share of their largest does not, in effect, take part.
constexpr double kDegenerateShare = 1e-12;

bool IsConstantFunction(int code) {
  return code == 1 || code >= 12;  // "1.0", and the TBD placeholders, which are 1.0 too
}

// Leverages for P terms: with the number of terms known, each point's sum
// stays in a register.
template <int P>
void LeveragesOf(const std::array<const double*, kMaxTerms + 1>& phi, const NormalInverse& inverse,
                 int count, long double* leverage) {
  const auto at = [&](int i, int k) {
    return static_cast<long double>(phi[static_cast<std::size_t>(i)][k]);
  };
  // Two points at a time: two sums side by side, each in its order.
  int k = 1;
  for (; k + 1 <= count; k += 2) {
    long double h = 0.0L, next = 0.0L;
    for (int i = 1; i <= P; ++i)
      for (int j = 1; j <= P; ++j) {
        h += at(i, k) * inverse[i][j] * at(j, k);
        next += at(i, k + 1) * inverse[i][j] * at(j, k + 1);
      }
    leverage[k] = h;
    leverage[k + 1] = next;
  }
  for (; k <= count; ++k) {
    long double h = 0.0L;
    for (int i = 1; i <= P; ++i)
      for (int j = 1; j <= P; ++j) h += at(i, k) * inverse[i][j] * at(j, k);
    leverage[k] = h;
  }
}

// leverage[k] = phi' inverse phi at point k, summed over i, then j (phi[i]
// the values of term i).
void Leverages(int p, const std::array<const double*, kMaxTerms + 1>& phi,
               const NormalInverse& inverse, int count, long double* leverage) {
  switch (p) {
    case 1:
      return LeveragesOf<1>(phi, inverse, count, leverage);
    case 2:
      return LeveragesOf<2>(phi, inverse, count, leverage);
    case 3:
      return LeveragesOf<3>(phi, inverse, count, leverage);
    case 4:
      return LeveragesOf<4>(phi, inverse, count, leverage);
    case 5:
      return LeveragesOf<5>(phi, inverse, count, leverage);
    case 6:
      return LeveragesOf<6>(phi, inverse, count, leverage);
    case 7:
      return LeveragesOf<7>(phi, inverse, count, leverage);
    case 8:
      return LeveragesOf<8>(phi, inverse, count, leverage);
    default:
      return LeveragesOf<kMaxTerms>(phi, inverse, count, leverage);
  }
}

}  // namespace

bool WithoutConstantTerm(const CandidateRow& row) {
  if (row.Ytran != kTransformX && row.Ytran < 9) return false;  // y itself, or TBD(y) = y
  for (int i = 1; i <= std::clamp(row.Nterms, 0, kMaxTerms); ++i)
    if (IsConstantFunction(row.Function[static_cast<std::size_t>(i)])) return false;
  return true;
}

FitPoints WorkPoints(const WorkData& work) {
  FitPoints points;
  points.x = work.WorkX.data();
  points.y = work.WorkY.data();
  points.w = work.WorkW.data();
  points.count = std::clamp(work.WorkCount, 0, WorkCapacity(work));
  points.abs_min_nonzero = work.WorkYAbsMinNonzero;
  return points;
}

FitStatistics ResidualStatistics(const std::vector<double>& observed,
                                 const std::vector<double>& fitted,
                                 const std::vector<double>& weight, int parameters,
                                 bool uncentred) {
  FitStatistics s;
  s.uncentred = uncentred;
  const std::size_t n = std::min({observed.size(), fitted.size(), weight.size()});
  // A point of weight 0 takes no part in the fit: it counts neither as a
  // point nor as a degree of freedom.
  s.points = static_cast<int>(std::count_if(weight.begin(),
                                            weight.begin() + static_cast<std::ptrdiff_t>(n),
                                            [](double w) { return w != 0.0; }));
  s.parameters = parameters;
  long double sum_w = 0.0L, sum_wy = 0.0L, sum_wyy = 0.0L, sse = 0.0L;
  for (std::size_t k = 0; k < n; ++k) {
    const long double r = static_cast<long double>(observed[k]) - fitted[k];
    sum_w += weight[k];
    sum_wy += static_cast<long double>(weight[k]) * observed[k];
    sum_wyy += static_cast<long double>(weight[k]) * observed[k] * observed[k];
    sse += weight[k] * r * r;
  }
  long double sst = 0.0L;
  if (uncentred) {
    sst = sum_wyy;
  } else if (sum_w != 0.0L) {
    const long double mean = sum_wy / sum_w;
    for (std::size_t k = 0; k < n; ++k) {
      const long double d = observed[k] - mean;
      sst += weight[k] * d * d;
    }
  }
  s.sse = static_cast<double>(sse);
  s.exact = sse <= kExactShare * kExactShare * sum_wyy;
  if (sst > 0.0L) s.r_squared = static_cast<double>(1.0L - sse / sst);
  const int df = s.degrees_of_freedom();
  if (df > 0) {
    s.residual_sd = static_cast<double>(std::sqrt(sse / df));
    // About zero there is no degree of freedom for the mean to give back.
    const int total_df = uncentred ? s.points : s.points - 1;
    if (s.r_squared)
      s.adjusted_r_squared = static_cast<double>(1.0L - (1.0L - *s.r_squared) * total_df / df);
  }
  if (!s.exact && sse > 0.0L && s.points > 0) {
    const long double log_likelihood_term = s.points * std::log(sse / s.points);
    s.aic = static_cast<double>(log_likelihood_term + 2.0L * parameters);
    s.bic = static_cast<double>(log_likelihood_term +
                                parameters * std::log(static_cast<long double>(s.points)));
    if (df > 1)
      s.aicc = static_cast<double>(*s.aic + 2.0L * parameters * (parameters + 1) / (df - 1));
  }
  return s;
}

FitStatistics CombinationStatistics(const FitPoints& points, const CandidateRow& row,
                                    bool percent_figures, bool coefficient_errors,
                                    bool with_press) {
  StatisticsWork work(points);
  return CombinationStatistics(row, percent_figures, coefficient_errors, with_press, work);
}

FitStatistics CombinationStatistics(const CandidateRow& row, bool percent_figures,
                                    bool coefficient_errors, bool with_press,
                                    StatisticsWork& work) {
  const FitPoints& points = work.points();
  const int p = std::clamp(row.Nterms, 1, kMaxTerms);
  const int count = std::max(points.count, 0);
  bool flag = false;  // the workbench's own math error flag is not touched
  const double z_of_zero = TransformValue(row.Ytran, points.abs_min_nonzero, flag).value;

  // The terms' and the Y transform's values at every point, formed once for
  // all the rows measured against these points.
  const TermColumn& yt = work.columns().Y(row.Ytran);
  std::array<const TermColumn*, kMaxTerms + 1> term{};
  for (int i = 1; i <= p; ++i) {
    const auto I = static_cast<std::size_t>(i);
    term[I] = &work.columns().Term(row.Function[I], row.Xtran[I]);
  }
  std::array<const double*, kMaxTerms + 1> value{};
  std::array<const std::uint8_t*, kMaxTerms + 1> said{};
  for (int i = 1; i <= p; ++i) {
    const auto I = static_cast<std::size_t>(i);
    value[I] = term[I]->value.data();
    said[I] = term[I]->said.data();
  }
  std::vector<double>& observed = work.observed;
  std::vector<double>& fitted = work.fitted;
  std::vector<double>& weight = work.weight;
  observed.clear();
  fitted.clear();
  weight.clear();
  const auto size = static_cast<std::size_t>(count) + 1;
  std::vector<long double>& fitted_t = work.fitted_t;
  std::vector<long double>& residual_t = work.residual_t;
  fitted_t.assign(size, 0.0L);
  residual_t.assign(size, 0.0L);
  std::array<double, kMaxTerms + 1> largest_term{};
  double largest_fit = 0.0;
  std::vector<int>& guarded = work.guarded;
  guarded.clear();
  std::vector<double>& v_of = work.v;
  v_of.assign(size, 0.0);
  for (int k = 1; k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    const double y = points.y[k];
    const double y_t = yt.value[K];
    bool point_guarded = yt.Guarded(k);
    double v = points.w[k];
    if (row.PercentError) {
      const double z = y != 0.0 ? y_t : z_of_zero;
      v /= z * z;
    }
    // The fitted value in long double, and in double for the data's Y.
    long double sum = 0.0L;
    double sum_plain = 0.0;
    for (int i = 1; i <= p; ++i) {
      const auto I = static_cast<std::size_t>(i);
      const double f = value[I][k];
      point_guarded = point_guarded || said[I][k] != 0;
      sum += row.Coef[I] * static_cast<long double>(f);
      sum_plain += row.Coef[I] * f;
      largest_term[I] = std::max(largest_term[I], std::fabs(row.Coef[I] * f));
    }
    if (point_guarded) guarded.push_back(k);
    v_of[K] = v;
    fitted_t[K] = sum;
    residual_t[K] = y_t - sum;
    // y itself needs no call.
    const double yhat =
        IdentityYtran(row.Ytran) ? sum_plain : UntransformY(row.Ytran, sum_plain, flag);
    largest_fit = std::max(largest_fit, std::fabs(sum_plain));
    double d = points.w[k];
    if (percent_figures) {
      const double z = y != 0.0 ? y : points.abs_min_nonzero;
      d /= z * z;
    }
    observed.push_back(y);
    fitted.push_back(yhat);
    weight.push_back(d);
  }
  // The normal matrix in long double, each element summed over the points
  // in their order (one pass an element keeps its sum in a register: a
  // long double that goes through memory at every point costs far more).
  NormalInverse normal{};
  for (int i = 1; i <= p; ++i) {
    const double* phi_i = term[static_cast<std::size_t>(i)]->value.data();
    int j = 1;
    // Two elements a pass: two sums side by side, each in its order.
    for (; j + 1 <= p; j += 2) {
      const double* phi_j = term[static_cast<std::size_t>(j)]->value.data();
      const double* phi_n = term[static_cast<std::size_t>(j + 1)]->value.data();
      long double element = 0.0L, next = 0.0L;
      for (int k = 1; k <= count; ++k) {
        const long double vi =
            v_of[static_cast<std::size_t>(k)] * static_cast<long double>(phi_i[k]);
        element += vi * static_cast<long double>(phi_j[k]);
        next += vi * static_cast<long double>(phi_n[k]);
      }
      normal[i][j] = element;
      normal[i][j + 1] = next;
    }
    for (; j <= p; ++j) {
      const double* phi_j = term[static_cast<std::size_t>(j)]->value.data();
      long double element = 0.0L;
      for (int k = 1; k <= count; ++k)
        element += v_of[static_cast<std::size_t>(k)] * static_cast<long double>(phi_i[k]) *
                   static_cast<long double>(phi_j[k]);
      normal[i][j] = element;
    }
  }
  FitStatistics s = ResidualStatistics(observed, fitted, weight, p, WithoutConstantTerm(row));
  s.guarded_points = guarded;
  for (int i = 1; i <= p; ++i)
    if (largest_term[static_cast<std::size_t>(i)] < kDegenerateShare * largest_fit)
      s.degenerate = true;

  if (!with_press && !coefficient_errors) return s;
  NormalInverse inverse{};
  if (!InvertSymmetric(normal, p, inverse)) return s;
  // PRESS: each point left out in turn, its value predicted by the fit of
  // the others, through the leverage h of the solved problem; the
  // prediction is back-transformed and measured in the data's Y.
  long double press = 0.0L, sse_t = 0.0L;
  for (int k = 1; k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    sse_t += v_of[K] * residual_t[K] * residual_t[K];
  }
  // The leverages phi' inverse phi at every point (phi the terms there).
  std::vector<long double>& leverage = work.leverage;
  if (with_press) {
    leverage.assign(size, 0.0L);
    std::array<const double*, kMaxTerms + 1> phi{};
    for (int i = 1; i <= p; ++i)
      phi[static_cast<std::size_t>(i)] = term[static_cast<std::size_t>(i)]->value.data();
    Leverages(p, phi, inverse, count, leverage.data());
  }
  // Every left-out prediction first, then their sum in the points' order
  // (a sum kept across the calls of UntransformY would go through memory).
  bool press_known = with_press;
  std::vector<double>& predicted = work.predicted;
  if (with_press) predicted.assign(size, 0.0);
  for (int k = 1; press_known && k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    if (v_of[K] == 0.0) continue;
    long double h = leverage[K];
    h *= v_of[K];
    if (!(h < 1.0L - 1e-9L)) {
      press_known = false;
      break;
    }
    const long double left_out = fitted_t[K] - h * residual_t[K] / (1.0L - h);
    bool press_flag = false;
    const double yhat = IdentityYtran(row.Ytran)
                            ? static_cast<double>(left_out)
                            : UntransformY(row.Ytran, static_cast<double>(left_out), press_flag);
    if (press_flag || !std::isfinite(yhat)) {
      press_known = false;
      break;
    }
    predicted[K] = yhat;
  }
  for (int k = 1; press_known && k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    if (v_of[K] == 0.0) continue;
    const long double r = static_cast<long double>(points.y[k]) - predicted[K];
    press += static_cast<long double>(weight[K - 1]) * r * r;
  }
  if (press_known && std::isfinite(static_cast<double>(press)))
    s.press = static_cast<double>(press);

  const int df = s.degrees_of_freedom();
  if (!coefficient_errors || df <= 0) return s;
  const double t = work.T975(df);
  const long double sd_t = std::sqrt(sse_t / df);
  for (int i = 1; i <= p; ++i) {
    const double se = static_cast<double>(sd_t * std::sqrt(std::fabs(inverse[i][i])));
    s.standard_error.push_back(se);
    s.lower95.push_back(row.Coef[static_cast<std::size_t>(i)] - t * se);
    s.upper95.push_back(row.Coef[static_cast<std::size_t>(i)] + t * se);
  }
  return s;
}

FitStatistics LinearCombinationStatistics(const WorkData& work, const FitResults& fits,
                                          int row_number, bool percent_figures) {
  const CandidateRow& row =
      fits.Candidates[static_cast<std::size_t>(std::clamp(row_number, 1, kCandidateRows))];
  return CombinationStatistics(WorkPoints(work), row, percent_figures);
}

}  // namespace velmor
