#pragma once
// The least-squares fit of a user equation by a trust-region
// Levenberg-Marquardt method (Ceres Solver) on exact derivatives, and the
// uncertainties of its constants.
//
// The problem: minimise S = sum of w_i (f(x_i; C) - y_i)^2 / z_i^2 over the
// points of a weight w_i above 0, with z_i = 1 under total error and z_i =
// y_i (the smallest non-zero |y| when y_i is 0) under percent error. A
// point of weight 0 takes no part and is not counted in n.
//
// A trial point at which the equation cannot be computed at every point
// (a guarded operation had to replace a value, a non-finite slope) is a
// failed trial: the method shrinks its trust region and tries again, so the
// result always lies where the equation computes. The fit converged only
// when the method's own convergence tests were met there.
//
// Uncertainties: with J the Jacobian of the weighted residuals
// sqrt(w_i) (f - y_i) / z_i at the result, the covariance of the constants
// is s^2 (J^T J)^-1 with s^2 = S / (n - p), or (J^T J)^-1 alone when the
// weights are 1/sigma^2 of known measurement errors (absolute sigma).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "workbench/equation/gradient_evaluator.h"
#include "workbench/state/compiled_expression.h"

namespace velmor {

// The points a non-linear fit is made to (the working data set, any size).
struct CurvePoints {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> w;  // weights; 0 leaves a point out
};

struct NonlinearFitOptions {
  bool percent = false;         // relative (percent) error criterion
  bool absolute_sigma = false;  // covariance (J^T J)^-1, not scaled by s^2
  int max_iterations = 400;     // of the method
  double function_tolerance = 1e-15;
  double parameter_tolerance = 1e-15;
};

// The equation a fit works on: its program, the constants C0..C9 (those
// not fitted keep their value) and which of them are fitted.
struct FittedEquation {
  CompiledExpression code;
  std::array<double, kMaxGradient> constants{};
  GradientPlan plan;  // plan.index[k]: position of Ck among the fitted ones

  // The curve and its slopes with respect to the fitted constants at x:
  // the row of the Jacobian a confidence band at x needs. `replaced` is
  // set where the equation cannot be computed at x.
  ValueAndGradient At(double x) const { return EvaluateWithGradient(code, constants, plan, x); }
};

struct NonlinearFit {
  FittedEquation equation;  // the constants at the end of the fit
  bool converged = false;
  // Why the fit did not converge (empty when it did), and which of the
  // method's tests ended it when it did.
  std::string reason;
  int iterations = 0;
  int points = 0;      // n: the points of a weight above 0
  int parameters = 0;  // p: the fitted constants
  double sse = 0.0;    // S at the result (the weighted criterion)
  // The largest cosine between the residuals and a column of the Jacobian
  // at the result: 0 at a minimum.
  double orthogonality = 0.0;
  // p x p, row-major, in the order of plan.index; empty when J^T J is
  // singular at the result or n <= p without absolute sigma.
  std::vector<double> covariance;
  std::vector<double> standard_error;  // sqrt of the covariance's diagonal
  std::vector<double> correlation;     // p x p, row-major
  // Variance of a function g of the constants by the delta method,
  // grad g^T Cov grad g; nullopt without a covariance.
  std::optional<double> DeltaVariance(const std::array<double, kMaxGradient>& gradient) const;
};

// A converged fit must end with the residuals this close to orthogonal to
// every slope; otherwise it stopped short of a minimum.
constexpr double kOrthogonalityLimit = 1e-6;

// Fits from the constants in `start` (only the fitted ones are moved).
NonlinearFit FitNonlinear(const FittedEquation& start, const CurvePoints& points,
                          const NonlinearFitOptions& options);

// S at the given constants, or nullopt where the equation cannot be
// computed at every point taking part.
std::optional<double> WeightedSse(const FittedEquation& equation, const CurvePoints& points,
                                  bool percent);

}  // namespace velmor
