/*
 * Fits the free constants of an equation to weighted points by Levenberg-Marquardt through Ceres,
 * then judges and measures the result. The points are first reduced to those of positive weight,
 * each with one factor, and a single evaluation routine turns them into residuals and slopes for
 * the solver, the polishing, the stopping test and the errors, so that these all concern the same
 * S. A converged solution is polished before its S is formed afresh and its convergence tested;
 * the covariance comes last, at the final constants. Between these steps the fitted constants
 * travel as a packed vector ordered by plan.index.
 */
#include "workbench/fitting/nonlinear_fit.h"

#include <ceres/ceres.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velmor {
namespace {

// The points taking part, with the factor sqrt(w) / z of each residual.
struct Residuals {
  // Parallel arrays: entry i of each belongs to the same point. Skipped points leave no gap, so i
  // is not the index in the caller's data.
  std::vector<double> x, y, factor;
};

Residuals TakingPart(const CurvePoints& points, bool percent) {
  Residuals r;
  double smallest = std::numeric_limits<double>::infinity();
  const std::size_t n = std::min({points.x.size(), points.y.size(), points.w.size()});
  for (std::size_t i = 0; i < n; ++i)
    if (points.w[i] > 0.0 && points.y[i] != 0.0)
      smallest = std::min(smallest, std::fabs(points.y[i]));
  // With no non-zero y to borrow from, a divisor of 1 leaves the factor at sqrt(w) instead of
  // dividing by infinity, which would make it 0.
  if (!std::isfinite(smallest)) smallest = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    // Written as a negation so that a NaN weight is skipped as well as a zero or negative one.
    if (!(points.w[i] > 0.0)) continue;
    double factor = std::sqrt(points.w[i]);
    if (percent) factor /= points.y[i] != 0.0 ? std::fabs(points.y[i]) : smallest;
    r.x.push_back(points.x[i]);
    r.y.push_back(points.y[i]);
    r.factor.push_back(factor);
  }
  return r;
}

// The constants with the fitted ones taken from c[0..p-1].
std::array<double, kMaxGradient> WithFitted(const FittedEquation& eq, const double* c) {
  std::array<double, kMaxGradient> constants = eq.constants;
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = eq.plan.index[static_cast<std::size_t>(k)];
    // A negative index marks a constant that keeps its value in eq; index[3] = 1 makes C3 take
    // c[1].
    if (i >= 0) constants[static_cast<std::size_t>(k)] = c[i];
  }
  return constants;
}

// Residuals and Jacobian at c; false where the equation cannot be computed
// at some point (or gives a value or slope outside the doubles).
bool Evaluate(const FittedEquation& eq, const Residuals& data, const double* c, double* residuals,
              double* jacobian) {
  const std::array<double, kMaxGradient> constants = WithFitted(eq, c);
  const int p = eq.plan.count;
  for (std::size_t i = 0; i < data.x.size(); ++i) {
    const ValueAndGradient g = EvaluateWithGradient(eq.code, constants, eq.plan, data.x[i]);
    if (g.replaced) return false;
    // The sign is fitted minus observed, which lets the Jacobian below be the plain gradient times
    // the same factor.
    const double r = data.factor[i] * (g.value - data.y[i]);
    if (!std::isfinite(r)) return false;
    residuals[i] = r;
    if (jacobian == nullptr) continue;
    for (int k = 0; k < p; ++k) {
      const double d = data.factor[i] * g.gradient[static_cast<std::size_t>(k)];
      if (!std::isfinite(d)) return false;
      // Row-major, one row of p slopes per point, as Ceres expects and as the row-major matrices
      // and the i * p + k indexing further down read it.
      jacobian[i * static_cast<std::size_t>(p) + static_cast<std::size_t>(k)] = d;
    }
  }
  return true;
}

// Adapts Evaluate to Ceres. It holds references, so the equation and the points must outlive it
// and stay unchanged while the solver runs.
class EquationResiduals final : public ceres::CostFunction {
 public:
  EquationResiduals(const FittedEquation& eq, const Residuals& data) : eq_(eq), data_(data) {
    set_num_residuals(static_cast<int>(data.x.size()));
    // All fitted constants form one parameter block, which is why only parameters[0] and
    // jacobians[0] are used.
    mutable_parameter_block_sizes()->push_back(eq.plan.count);
  }
  bool Evaluate(double const* const* parameters, double* residuals,
                double** jacobians) const override {
    // The qualifier is needed because the member of the same name hides the free function.
    // Returning false tells Ceres that the point cannot be computed; for a trial step it then
    // tries a shorter one.
    return velmor::Evaluate(eq_, data_, parameters[0], residuals,
                            jacobians != nullptr ? jacobians[0] : nullptr);
  }

 private:
  const FittedEquation& eq_;
  const Residuals& data_;
};

// A few Gauss-Newton steps from a converged point: the method stops once S
// no longer falls by a relative 1e-15, while the constants may still be a
// little way from the minimum (S is flat there, to second order). Each step
// is kept only when S does not rise.
void Polish(const FittedEquation& eq, const Residuals& data, std::vector<double>& c) {
  const int n = static_cast<int>(data.x.size());
  const int p = eq.plan.count;
  if (n < p) return;
  std::vector<double> r(static_cast<std::size_t>(n)), trial_r(static_cast<std::size_t>(n));
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> j(n, p);
  for (int step = 0; step < 4; ++step) {
    if (!Evaluate(eq, data, c.data(), r.data(), j.data())) return;
    double sse = 0.0;
    for (double v : r) sse += v * v;
    const Eigen::Map<const Eigen::VectorXd> rv(r.data(), n);
    // The Gauss-Newton step is the least-squares solution of J delta = -r. QR works on J itself,
    // and column pivoting copes with nearly dependent columns.
    const Eigen::VectorXd delta = j.colPivHouseholderQr().solve(-rv);
    if (!delta.allFinite()) return;
    std::vector<double> trial = c;
    for (int k = 0; k < p; ++k) trial[static_cast<std::size_t>(k)] += delta(k);
    // c is still untouched here, so a step into a region where the equation fails is simply
    // dropped.
    if (!Evaluate(eq, data, trial.data(), trial_r.data(), nullptr)) return;
    double trial_sse = 0.0;
    for (double v : trial_r) trial_sse += v * v;
    // The margin admits a change of S that is only rounding, and the negated form also rejects a
    // NaN.
    if (!(trial_sse <= sse * (1.0 + 1e-13))) return;
    const bool moved = trial != c;
    c = trial;
    // Stops once the step is too small to change any constant, or S repeats exactly; further steps
    // would only shuffle rounding.
    if (!moved || trial_sse == sse) return;
  }
}

// The largest cosine of the angle between the residuals and a column of
// the Jacobian: 0 at a minimum, where the residuals are orthogonal to every
// direction the constants can move the curve in.
double Orthogonality(const FittedEquation& eq, const Residuals& data) {
  const int n = static_cast<int>(data.x.size());
  const int p = eq.plan.count;
  std::vector<double> c(static_cast<std::size_t>(p));
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = eq.plan.index[static_cast<std::size_t>(k)];
    if (i >= 0) c[static_cast<std::size_t>(i)] = eq.constants[static_cast<std::size_t>(k)];
  }
  std::vector<double> r(static_cast<std::size_t>(n));
  std::vector<double> j(static_cast<std::size_t>(n * p));
  // An infinite cosine exceeds the limit, so a point that cannot be evaluated can never pass as a
  // minimum.
  if (!Evaluate(eq, data, c.data(), r.data(), j.data())) return HUGE_VAL;
  // Near a minimum the dot products are small differences of large terms, so the sums are kept in
  // long double.
  long double rr = 0.0L;
  for (double v : r) rr += static_cast<long double>(v) * v;
  // A perfect fit has no residual direction, and the division below would be 0/0.
  if (rr == 0.0L) return 0.0;
  double worst = 0.0;
  for (int k = 0; k < p; ++k) {
    long double dot = 0.0L, jj = 0.0L;
    for (int i = 0; i < n; ++i) {
      const double d = j[static_cast<std::size_t>(i * p + k)];
      dot += static_cast<long double>(d) * r[static_cast<std::size_t>(i)];
      jj += static_cast<long double>(d) * d;
    }
    // A constant with no effect on any point has a zero column, hence no angle to measure.
    if (jj == 0.0L) continue;
    // Dividing by both lengths makes the test independent of the units of Y and of the constants.
    // Residuals (3, 4) with a column (4, 3) give 24/25 = 0.96, with (4, -3) they give 0.
    worst = std::max(worst, static_cast<double>(std::fabs(dot) / std::sqrt(jj * rr)));
  }
  return worst;
}

// Fills covariance, correlation and standard errors at the final constants. Each early return
// leaves them unfilled, which DeltaVariance recognises by the covariance's size.
void Uncertainties(NonlinearFit& fit, const Residuals& data, const NonlinearFitOptions& options) {
  const int n = static_cast<int>(data.x.size());
  const int p = fit.parameters;
  if (p == 0 || n == 0) return;
  // The scaling by S / (n - p) needs at least one degree of freedom; with absolute sigmas it is
  // not applied, so n = p is allowed.
  if (!options.absolute_sigma && n <= p) return;
  std::vector<double> c(static_cast<std::size_t>(p));
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = fit.equation.plan.index[static_cast<std::size_t>(k)];
    if (i >= 0)
      c[static_cast<std::size_t>(i)] = fit.equation.constants[static_cast<std::size_t>(k)];
  }
  std::vector<double> r(static_cast<std::size_t>(n));
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> j(n, p);
  if (!Evaluate(fit.equation, data, c.data(), r.data(), j.data())) return;
  // (J^T J)^-1 through the singular values of J, which keeps the accuracy
  // that forming J^T J would lose; a rank below p has no covariance.
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(j, Eigen::ComputeThinV);
  const Eigen::VectorXd& s = svd.singularValues();
  // Singular values come in descending order, so the last against the first shows the rank: 100
  // points and 3 constants need a ratio above 1e-12. The size test must come first, since n < p
  // gives fewer than p values.
  if (s.size() < p || !(s(p - 1) > s(0) * 1e-14 * std::max(n, p))) return;
  const Eigen::MatrixXd& v = svd.matrixV();
  // With J = U S V^T, the inverse of J^T J is V S^-2 V^T, so U is never needed.
  Eigen::MatrixXd cov = v * s.cwiseInverse().cwiseAbs2().asDiagonal() * v.transpose();
  // The weights are taken as relative, and the scatter of the data sets the scale: S = 12 with n =
  // 8 and p = 2 doubles the covariance.
  if (!options.absolute_sigma) cov *= fit.sse / (n - p);
  fit.covariance.resize(static_cast<std::size_t>(p * p));
  fit.correlation.resize(static_cast<std::size_t>(p * p));
  fit.standard_error.resize(static_cast<std::size_t>(p));
  for (int a = 0; a < p; ++a)
    fit.standard_error[static_cast<std::size_t>(a)] = std::sqrt(cov(a, a));
  for (int a = 0; a < p; ++a)
    for (int b = 0; b < p; ++b) {
      const auto at = static_cast<std::size_t>(a * p + b);
      fit.covariance[at] = cov(a, b);
      const double d = fit.standard_error[static_cast<std::size_t>(a)] *
                       fit.standard_error[static_cast<std::size_t>(b)];
      // The diagonal is set to exactly 1 rather than left to rounding, and a zero standard error
      // gives 0 instead of a division by zero.
      fit.correlation[at] = a == b ? 1.0 : d > 0.0 ? cov(a, b) / d : 0.0;
    }
}

}  // namespace

// Forms g^T C g, with the gradient in the packed order of the fitted constants. Gradient (1, 2)
// with variances 4 and 9 and covariance 1 gives 4 + 2 * 2 + 36 = 44.
std::optional<double> NonlinearFit::DeltaVariance(
    const std::array<double, kMaxGradient>& gradient) const {
  const int p = parameters;
  if (covariance.size() != static_cast<std::size_t>(p * p)) return std::nullopt;
  double v = 0.0;
  for (int a = 0; a < p; ++a)
    for (int b = 0; b < p; ++b)
      v += gradient[static_cast<std::size_t>(a)] * covariance[static_cast<std::size_t>(a * p + b)] *
           gradient[static_cast<std::size_t>(b)];
  return v;
}

// Measures S at the equation's constants as they stand, without fitting; no value is returned if
// any point taking part cannot be computed.
std::optional<double> WeightedSse(const FittedEquation& equation, const CurvePoints& points,
                                  bool percent) {
  const Residuals data = TakingPart(points, percent);
  std::vector<double> c(static_cast<std::size_t>(equation.plan.count));
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = equation.plan.index[static_cast<std::size_t>(k)];
    if (i >= 0) c[static_cast<std::size_t>(i)] = equation.constants[static_cast<std::size_t>(k)];
  }
  std::vector<double> r(data.x.size());
  if (!Evaluate(equation, data, c.data(), r.data(), nullptr)) return std::nullopt;
  double sse = 0.0;
  for (double v : r) sse += v * v;
  return sse;
}

NonlinearFit FitNonlinear(const FittedEquation& start, const CurvePoints& points,
                          const NonlinearFitOptions& options) {
  NonlinearFit fit;
  fit.equation = start;
  const Residuals data = TakingPart(points, options.percent);
  const int p = start.plan.count;
  fit.points = static_cast<int>(data.x.size());
  fit.parameters = p;
  if (p == 0) {
    fit.reason = "no constant to fit";
    return fit;
  }
  if (data.x.empty()) {
    fit.reason = "no point of a weight above 0";
    return fit;
  }
  std::vector<double> c(static_cast<std::size_t>(p));
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = start.plan.index[static_cast<std::size_t>(k)];
    if (i >= 0) c[static_cast<std::size_t>(i)] = start.constants[static_cast<std::size_t>(k)];
  }
  {
    std::vector<double> r(data.x.size());
    // The solver needs a computable first point. The infinite S makes FitWithStarts leave this
    // start out of its ranking.
    if (!Evaluate(start, data, c.data(), r.data(), nullptr)) {
      fit.reason = "the equation cannot be computed at every point from the start values";
      fit.sse = std::numeric_limits<double>::infinity();
      return fit;
    }
  }
  ceres::Problem::Options problem_options;
  // The cost object is a local variable, so the problem must not delete it.
  problem_options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(problem_options);
  EquationResiduals cost(start, data);
  // The null loss function keeps plain least squares. Solve writes its result back into c.
  problem.AddResidualBlock(&cost, nullptr, c.data());
  ceres::Solver::Options solver;
  solver.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
  solver.linear_solver_type = ceres::DENSE_QR;
  solver.max_num_iterations = options.max_iterations;
  solver.function_tolerance = options.function_tolerance;
  solver.parameter_tolerance = options.parameter_tolerance;
  solver.gradient_tolerance = 0.0;  // an absolute test would depend on the units of Y
  solver.num_threads = 1;
  solver.logging_type = ceres::SILENT;
  solver.minimizer_progress_to_stdout = false;
  ceres::Solver::Summary summary;
  ceres::Solve(solver, &problem, &summary);

  if (summary.termination_type == ceres::CONVERGENCE) Polish(start, data, c);
  fit.equation.constants = WithFitted(start, c.data());
  fit.iterations = static_cast<int>(summary.iterations.size());
  // Ceres reports half the sum of squares, hence the factor 2.
  fit.sse = 2.0 * summary.final_cost;
  if (summary.termination_type == ceres::CONVERGENCE) {
    fit.converged = true;
    fit.reason = summary.message;
  } else if (summary.termination_type == ceres::NO_CONVERGENCE) {
    fit.reason =
        "the method's limit of " + std::to_string(options.max_iterations) + " iterations reached";
  } else {
    fit.reason = "the method failed: " + summary.message;
  }
  // Polishing may have moved the constants since the solver's last cost, so S is formed again from
  // the constants returned.
  if (const auto sse = WeightedSse(fit.equation, points, options.percent)) {
    fit.sse = *sse;
  } else {
    fit.converged = false;
    fit.reason = "the equation cannot be computed at every point at the result";
  }
  fit.orthogonality = Orthogonality(fit.equation, data);
  // Applies only to a fit still marked converged, so the reason for an earlier failure is not
  // overwritten.
  if (fit.converged && fit.orthogonality > kOrthogonalityLimit) {
    // The method found no better trial, but the slope of S is not 0: the
    // trials beyond this point fail (the equation cannot be computed there)
    // or the method stalled.
    fit.converged = false;
    char text[160];
    std::snprintf(text, sizeof text,
                  "the method stopped where S still falls (cosine %.2g between the residuals and "
                  "the slopes; the trials beyond fail)",
                  fit.orthogonality);
    fit.reason = text;
  }
  // Runs for an unconverged fit too, so the presence of standard errors is no sign of convergence.
  // It must follow the update of fit.sse, which scales the covariance.
  Uncertainties(fit, data, options);
  return fit;
}

}  // namespace velmor
