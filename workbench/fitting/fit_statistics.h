#pragma once
// The figures a statistics package reports for a least-squares fit, beside
// the workbench's own StdDev, CorrCoeff and PctCorr: the number of points
// and parameters, the sum of squared errors, R-squared about the weighted
// mean, adjusted R-squared, the residual standard deviation with n - p
// degrees of freedom, the AIC, and for a linear combination each
// coefficient's standard error and 95 % confidence interval.
//
// A linear combination is a linear least-squares problem in its transformed
// Y: the residuals are Ytran(y) - sum of c_i f_i(t_i(x)), weighted by w under
// total error and by w / Z^2 under percent error (Z the transformed y, or the
// transformed smallest non-zero |y| when y is 0), exactly the problem the
// fit solved. Every figure of such a row is of that problem.

#include <optional>
#include <vector>

#include "workbench/fitting/catalogue.h"

namespace velmor {

struct Workbench;

struct FitStatistics {
  int points = 0;      // n, the points of a weight other than 0
  int parameters = 0;  // p
  double sse = 0.0;    // weighted sum of squared residuals
  // Each figure is missing when it cannot be had: R-squared without spread
  // in the data, the adjusted R-squared and residual SD when n <= p, the AIC
  // for an exact fit (SSE 0, AIC minus infinity).
  std::optional<double> r_squared;
  std::optional<double> adjusted_r_squared;
  std::optional<double> residual_sd;  // sqrt(SSE / (n - p))
  std::optional<double> aic;          // n ln(SSE / n) + 2 p
  // Per coefficient, in the order of the coefficients; empty when the fit
  // gives none (not a linear combination, n <= p, a singular system).
  std::vector<double> standard_error;
  std::vector<double> lower95;
  std::vector<double> upper95;
  int degrees_of_freedom() const { return points - parameters; }
};

// The figures of fitted values against observed values with weights, for p
// parameters; no coefficient errors.
FitStatistics ResidualStatistics(const std::vector<double>& observed,
                                 const std::vector<double>& fitted,
                                 const std::vector<double>& weight, int parameters);

// The figures of candidate row `row` against the working data set (which
// must be built), in its transformed Y, with standard errors and intervals.
FitStatistics LinearCombinationStatistics(const Workbench& wb, int row);

}  // namespace velmor
