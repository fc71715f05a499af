/*
 * Recomputes a stored candidate's fit in long double to report its statistics.
 * LinearCombinationStatistics evaluates the row's terms at every working point, collects observed,
 * fitted and weight values for ResidualStatistics, and sums the normal matrix alongside. The
 * inverse of that matrix, scaled by the residual standard deviation, then gives the coefficient
 * errors. The workbench is only read, and without degrees of freedom or an inverse the result
 * comes back with its coefficient vectors empty.
 */
#include "workbench/fitting/fit_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/term_value.h"
#include "workbench/numeric/student_t.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

using Matrix = std::array<std::array<long double, kMaxTerms + 1>, kMaxTerms + 1>;

// The inverse of the symmetric matrix m (1..n), by Gauss-Jordan elimination
// with partial pivoting on the matrix scaled to a unit diagonal. False when
// it is singular.
bool Invert(Matrix m, int n, Matrix& inverse) {
  // Scaling by 1 / sqrt(diagonal) keeps terms of very different size comparable, so that one pivot
  // threshold suits them all. For rows (4, 2) and (2, 9) the scales are 1/2 and 1/3, and the
  // off-diagonal value becomes 1/3.
  std::array<long double, kMaxTerms + 1> scale{};
  for (int i = 1; i <= n; ++i) {
    // Written as a negated comparison so that a NaN diagonal is refused too, along with zero and
    // negative ones.
    if (!(m[i][i] > 0.0L)) return false;
    scale[i] = 1.0L / std::sqrt(m[i][i]);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m[i][j] *= scale[i] * scale[j];
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) inverse[i][j] = i == j ? 1.0L : 0.0L;
  for (int c = 1; c <= n; ++c) {
    int pivot = c;
    for (int r = c + 1; r <= n; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    if (std::fabs(m[pivot][c]) < 1e-18L) return false;
    // Both matrices must have the same rows exchanged, or the right-hand one would no longer end
    // as the inverse.
    std::swap(m[c], m[pivot]);
    std::swap(inverse[c], inverse[pivot]);
    const long double d = m[c][c];
    for (int j = 1; j <= n; ++j) {
      m[c][j] /= d;
      inverse[c][j] /= d;
    }
    for (int r = 1; r <= n; ++r) {
      if (r == c) continue;
      const long double g = m[r][c];
      if (g == 0.0L) continue;
      for (int j = 1; j <= n; ++j) {
        m[r][j] -= g * m[c][j];
        inverse[r][j] -= g * inverse[c][j];
      }
    }
  }
  // Applying the same scales again undoes the scaling: a single element 4 has scale 0.5, a scaled
  // inverse of 1, and so 1 * 0.25 = 1/4.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) inverse[i][j] *= scale[i] * scale[j];
  return true;
}

}  // namespace

FitStatistics ResidualStatistics(const std::vector<double>& observed,
                                 const std::vector<double>& fitted,
                                 const std::vector<double>& weight, int parameters) {
  FitStatistics s;
  // Entries beyond the shortest of the three vectors are ignored.
  const std::size_t n = std::min({observed.size(), fitted.size(), weight.size()});
  // A point of weight 0 takes no part in the fit: it counts neither as a
  // point nor as a degree of freedom.
  s.points = static_cast<int>(std::count_if(weight.begin(),
                                            weight.begin() + static_cast<std::ptrdiff_t>(n),
                                            [](double w) { return w != 0.0; }));
  s.parameters = parameters;
  long double sum_w = 0.0L, sum_wy = 0.0L, sse = 0.0L;
  for (std::size_t k = 0; k < n; ++k) {
    const long double r = static_cast<long double>(observed[k]) - fitted[k];
    sum_w += weight[k];
    sum_wy += static_cast<long double>(weight[k]) * observed[k];
    sse += weight[k] * r * r;
  }
  long double sst = 0.0L;
  if (sum_w != 0.0L) {
    const long double mean = sum_wy / sum_w;
    for (std::size_t k = 0; k < n; ++k) {
      const long double d = observed[k] - mean;
      sst += weight[k] * d * d;
    }
  }
  s.sse = static_cast<double>(sse);
  // This turns negative when the fitted values are worse than the plain weighted mean.
  if (sst > 0.0L) s.r_squared = static_cast<double>(1.0L - sse / sst);
  const int df = s.degrees_of_freedom();
  // With 10 points, 3 parameters and R-squared 0.9, the adjusted figure is 1 - 0.1 * 9 / 7 =
  // 0.871.
  if (df > 0) {
    s.residual_sd = static_cast<double>(std::sqrt(sse / df));
    if (s.r_squared)
      s.adjusted_r_squared =
          static_cast<double>(1.0L - (1.0L - *s.r_squared) * (s.points - 1) / df);
  }
  if (sse > 0.0L && s.points > 0)
    s.aic = static_cast<double>(s.points * std::log(sse / s.points) + 2.0L * parameters);
  return s;
}

// A row number outside the table is clamped, not refused, so the caller must pass the number of a
// filled row.
FitStatistics LinearCombinationStatistics(const Workbench& wb, int row_number) {
  const CandidateRow& row =
      wb.Candidates[static_cast<std::size_t>(std::clamp(row_number, 1, kCandidateRows))];
  const int p = std::clamp(row.Nterms, 1, kMaxTerms);
  const int count = std::clamp(wb.WorkCount, 0, kMaxPoints);
  bool flag = false;  // the workbench's own math error flag is not touched
  const double z_of_zero = TransformValue(row.Ytran, wb.WorkYAbsMinNonzero, flag).value;

  std::vector<double> observed, fitted, weight;
  Matrix normal{};
  for (int k = 1; k <= count; ++k) {
    const double x = wb.WorkX[static_cast<std::size_t>(k)];
    const double y = wb.WorkY[static_cast<std::size_t>(k)];
    const double yt = TransformValue(row.Ytran, y, flag).value;
    double v = wb.WorkW[static_cast<std::size_t>(k)];
    // The row's own criterion decides, not wb.FitCriteria, which may have changed since the fit. A
    // point with weight 1 and transformed y of 4 gets 1 / 16 = 0.0625.
    if (row.PercentError) {
      const double z = y != 0.0 ? yt : z_of_zero;
      v /= z * z;
    }
    std::array<long double, kMaxTerms + 1> phi{};
    long double sum = 0.0L;
    for (int i = 1; i <= p; ++i) {
      phi[i] = TermAt(row.Function[i], row.Xtran[i], x, flag);
      sum += row.Coef[i] * phi[i];
    }
    // These are the sums BuildNormalEquations forms, so the inverse times the residual variance is
    // the covariance matrix of the coefficients.
    for (int i = 1; i <= p; ++i)
      for (int j = 1; j <= p; ++j) normal[i][j] += v * phi[i] * phi[j];
    observed.push_back(yt);
    fitted.push_back(static_cast<double>(sum));
    weight.push_back(v);
  }
  FitStatistics s = ResidualStatistics(observed, fitted, weight, p);
  Matrix inverse{};
  if (!s.residual_sd || !Invert(normal, p, inverse)) return s;
  // The 0.975 quantile leaves 2.5 % in each tail. With 10 degrees of freedom t is about 2.228, so
  // a coefficient of 5 with error 0.5 spans about 3.886 to 6.114.
  const double t = StudentTQuantile(0.975, s.degrees_of_freedom());
  for (int i = 1; i <= p; ++i) {
    // The absolute value keeps the root defined if rounding leaves a tiny negative diagonal.
    const double se = *s.residual_sd * static_cast<double>(std::sqrt(std::fabs(inverse[i][i])));
    s.standard_error.push_back(se);
    s.lower95.push_back(row.Coef[i] - t * se);
    s.upper95.push_back(row.Coef[i] + t * se);
  }
  return s;
}

}  // namespace velmor
