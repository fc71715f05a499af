#pragma once
// The fitted curve at chosen x values with the 95 % band around it: the
// confidence band of the fitted mean, from the covariance of the fitted
// constants, or the prediction band of a new observation (the mean's
// variance plus the residual variance).
//
// The covariance is s^2 (J^T V J)^-1, J the derivatives of the fitted value
// by each constant at the points, V the fit's weights and s^2 = SSE/(n - p);
// the band's half width at x is t * sqrt(g^T C g (+ s^2 / v for a
// prediction)), g the derivatives at x and t Student's 97.5 % quantile with
// n - p degrees of freedom. A linear combination is linear in its
// transformed Y, so g is its terms' values and the band is found there and
// mapped back to y through the inverse transform; a user equation's
// derivatives are taken numerically. A spline has no band.

#include <vector>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor::report {

enum class BandKind { kNone, kConfidence, kPrediction };

// The covariance (p x p, row by row) from the derivative rows (one per
// point, p values each), the weights and s^2. Empty when J^T V J is
// singular.
std::vector<double> CovarianceFromDerivatives(const std::vector<std::vector<double>>& rows,
                                              const std::vector<double>& weights,
                                              double residual_variance);

// t * sqrt(g^T C g + extra_variance).
double BandHalfWidth(const std::vector<double>& g, const std::vector<double>& covariance, double t,
                     double extra_variance);

struct CurveSample {
  double x = 0.0;
  double y = 0.0;
  bool valid = false;  // the equation could be evaluated here
  bool banded = false;
  double low = 0.0;  // the band, when banded
  double high = 0.0;
};

struct SampledFit {
  std::vector<CurveSample> samples;
  bool has_band = false;
};

// How the user equation was fitted: weighted least squares (weights w, or
// w / y^2 under percent error) or unweighted; with absolute sigma the
// covariance is (J^T V J)^-1, not scaled by s^2.
struct UserFitWeighting {
  bool weighted = true;
  bool percent = false;
  bool absolute_sigma = false;
};

// Candidate row `row` of a linear combination, or the active user equation
// or spline (row ignored), at xs, over the active equation's working data
// set (which must be built). The math error flag is left as it was; the
// equation's constants are not changed.
SampledFit SampleFit(const ActiveEquation& active, EvaluationFlags& flags, int row,
                     const std::vector<double>& xs, BandKind band,
                     const UserFitWeighting& weighting = {});

}  // namespace velmor::report
