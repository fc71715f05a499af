/*
 * Computes the distribution from the regularized incomplete beta function, whose continued
 * fraction does the numerical work. The quantile searches on the same tail expression instead of
 * calling StudentTCdf, so it compares small upper tails directly and not values close to 1.
 */
#include "workbench/numeric/student_t.h"

#include <cmath>
#include <limits>

namespace velmor {
namespace {

// The continued fraction of the incomplete beta function (modified Lentz).
double BetaFraction(double a, double b, double x) {
  constexpr double kTiny = 1e-300;
  // Less than the spacing of doubles next to 1, so the loop stops early only when a step is
  // exactly 1.
  constexpr double kEpsilon = 1e-16;
  double c = 1.0;
  double d = 1.0 - (a + b) * x / (a + 1.0);
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m <= 10000; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kEpsilon) break;
  }
  return h;
}

// The regularized incomplete beta function I_x(a, b).
double RegularizedBeta(double a, double b, double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                a * std::log(x) + b * std::log1p(-x));
  // The fraction converges quickly below this point; above it the symmetry I_x(a, b) = 1 -
  // I_(1-x)(b, a) is used.
  if (x < (a + 1.0) / (a + b + 2.0)) return front * BetaFraction(a, b, x) / a;
  return 1.0 - front * BetaFraction(b, a, 1.0 - x) / b;
}

}  // namespace

double StudentTCdf(double t, int df) {
  const double v = df;
  // Half the beta value is the area beyond |t|; t = 0 gives 0.5.
  const double tail = 0.5 * RegularizedBeta(0.5 * v, 0.5, v / (v + t * t));
  return t >= 0.0 ? 1.0 - tail : tail;
}

double StudentTQuantile(double p, int df) {
  // Written as a negation so that a NaN p is rejected too.
  if (!(p > 0.0 && p < 1.0) || df < 1) return std::numeric_limits<double>::quiet_NaN();
  if (p == 0.5) return 0.0;
  if (p < 0.5) return -StudentTQuantile(1.0 - p, df);
  // Closed forms for one and two degrees of freedom.
  if (df == 1) return std::tan(M_PI * (p - 0.5));
  if (df == 2) {
    const double a = 4.0 * p * (1.0 - p);
    return 2.0 * (p - 0.5) * std::sqrt(2.0 / a);
  }
  // Bisection on the upper tail, which loses nothing to cancellation.
  const double tail = 1.0 - p;
  double low = 0.0, high = 1.0;
  const auto upper = [df](double t) {
    return 0.5 * RegularizedBeta(0.5 * df, 0.5, df / (df + t * t));
  };
  while (upper(high) > tail) high *= 2.0;
  // The doubling above made high an upper bound; the cap of 200 ends the search even if the
  // relative width is not reached.
  for (int k = 0; k < 200 && high - low > 1e-15 * high; ++k) {
    const double mid = 0.5 * (low + high);
    if (upper(mid) > tail) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return 0.5 * (low + high);
}

}  // namespace velmor
