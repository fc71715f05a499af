#include "workbench/numeric/student_t.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace velmor {
namespace {

// Out-of-range arguments give a quiet NaN instead of an exception: the
// callers ask only for df >= 1 and 0 < p < 1, and a NaN shows any slip.
using Policy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;
using Distribution = boost::math::students_t_distribution<double, Policy>;

}  // namespace

double StudentTCdf(double t, int df) {
  if (df < 1 || std::isnan(t)) return std::numeric_limits<double>::quiet_NaN();
  return boost::math::cdf(Distribution(static_cast<double>(df)), t);
}

double StudentTQuantile(double p, int df) {
  if (df < 1 || !(p > 0.0 && p < 1.0)) return std::numeric_limits<double>::quiet_NaN();
  return boost::math::quantile(Distribution(static_cast<double>(df)), p);
}

}  // namespace velmor
