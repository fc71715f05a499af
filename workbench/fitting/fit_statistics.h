#pragma once
// The figures a statistics package reports for a least-squares fit, beside
// the workbench's own StdDev, CorrCoeff and PctCorr: the number of points
// and parameters, the sum of squared errors, R-squared, adjusted R-squared,
// the residual standard deviation with n - p degrees of freedom, AIC, AICc,
// BIC and PRESS, and for a linear combination each coefficient's standard
// error and 95 % confidence interval.
//
// Every figure but the coefficients' errors is in the data's Y, so that
// rows of one table compare whatever Y transform they fitted: the residuals
// are y - yhat with yhat the back-transformed fitted value, weighted by w,
// or by w / y^2 (relative residuals; the smallest non-zero |y| for y = 0)
// when the figures are of percent error. The coefficients' standard errors
// and intervals stay those of the least-squares problem the fit solved, in
// its transformed Y ("in the fitted Y"): weighted by w under total error,
// by w / Z^2 under percent error (Z the transformed y).

#include <optional>
#include <vector>

#include "workbench/fitting/catalogue.h"
#include "workbench/state/candidate_table.h"

namespace velmor {

class StatisticsWork;
struct FitResults;
struct WorkData;

struct FitStatistics {
  int points = 0;      // n, the points of a weight other than 0
  int parameters = 0;  // p
  double sse = 0.0;    // weighted sum of squared residuals
  // SSE is at the rounding level of the data (its root mean square below
  // 1e-10 of that of y): an exact fit, whose AIC, AICc and BIC mean
  // nothing (they would be the logarithm of rounding residue).
  bool exact = false;
  // R-squared (and the adjusted one) about zero instead of about the mean,
  // for a model of y without a constant term.
  bool uncentred = false;
  // Each figure is missing when it cannot be had: R-squared without spread
  // in the data, the adjusted R-squared and residual SD when n <= p, AICc
  // when n <= p + 1, AIC, AICc and BIC for an exact fit, PRESS when a point
  // alone decides its fitted value (leverage 1).
  std::optional<double> r_squared;
  std::optional<double> adjusted_r_squared;
  std::optional<double> residual_sd;  // sqrt(SSE / (n - p))
  std::optional<double> aic;          // n ln(SSE / n) + 2 p
  std::optional<double> aicc;         // AIC + 2 p (p + 1) / (n - p - 1)
  std::optional<double> bic;          // n ln(SSE / n) + p ln n
  std::optional<double> press;        // sum of weighted leave-one-out residuals squared
  // Per coefficient, in the fitted Y; empty when the fit gives none (not a
  // linear combination, n <= p, a singular system).
  std::vector<double> standard_error;
  std::vector<double> lower95;
  std::vector<double> upper95;
  // A term contributes less than 1e-12 of the fitted values: the fit has,
  // in effect, fewer terms than it counts.
  bool degenerate = false;
  // The points (1-based, in the working order) where a term or the Y
  // transform took a guarded replacement value (ln 0 as -100, ...).
  std::vector<int> guarded_points;
  int degrees_of_freedom() const { return points - parameters; }
};

// The points a linear combination is measured against: x, y, w at
// 1..count.
struct FitPoints {
  const double* x = nullptr;
  const double* y = nullptr;
  const double* w = nullptr;
  int count = 0;
  double abs_min_nonzero = 1e100;  // the smallest non-zero |y|
};

// The working data set (which must be built).
FitPoints WorkPoints(const WorkData& work);

// The figures of fitted values against observed values with weights, for p
// parameters; no coefficient errors, no PRESS.
FitStatistics ResidualStatistics(const std::vector<double>& observed,
                                 const std::vector<double>& fitted,
                                 const std::vector<double>& weight, int parameters,
                                 bool uncentred = false);

// The figures of a fitted linear combination against the points, in the
// data's Y (relative residuals when percent_figures), with standard errors
// and intervals in the fitted Y unless coefficient_errors is false.
FitStatistics CombinationStatistics(const FitPoints& points, const CandidateRow& row,
                                    bool percent_figures, bool coefficient_errors = true,
                                    bool with_press = true);

// The same against the points of `work`, which keeps what many rows over
// those points share: the same figures, formed faster.
FitStatistics CombinationStatistics(const CandidateRow& row, bool percent_figures,
                                    bool coefficient_errors, bool with_press, StatisticsWork& work);

// The same for candidate row `row` of the fits against the working data set.
FitStatistics LinearCombinationStatistics(const WorkData& work, const FitResults& fits, int row,
                                          bool percent_figures);

// True when the combination has no constant term and fits y itself, so
// that its R-squared is measured about zero.
bool WithoutConstantTerm(const CandidateRow& row);

}  // namespace velmor
