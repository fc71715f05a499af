#include "workbench/spline/spline_eval.h"

#include <algorithm>

#include "workbench/numeric/guarded.h"

namespace velmor {

double EvaluateSpline(const SplineTables& tables, const SplineSettings& settings,
                      const WorkData& work, EvaluationFlags& flags, double x) {
  bool& error = flags.MathErrorFlag;
  const int n = std::clamp(tables.SplineKnotCount, 0, KnotCapacity(tables));
  const auto& knot_x = tables.SplineKnotX;
  const auto& knot_y = tables.SplineKnotY;

  // The interval: the last interior knot j (2..n-1) with x > knot j, else 1.
  // The knots ascend, so the first knot not below x ends the search.
  int k = 1;
  if (n >= 3) {
    const auto first = knot_x.begin() + 2;
    const auto last = knot_x.begin() + n;  // one past knot n-1
    const auto not_below = std::lower_bound(first, last, x);
    k = std::max(1, static_cast<int>(not_below - knot_x.begin()) - 1);
  }

  const double d = x - knot_x[k];
  const auto times = [&](double a, double b) { return GuardedMultiply(a, b, error); };
  const double cubic = times(tables.SplineB[k], d) + times(times(tables.SplineC[k], d), d) +
                       times(times(times(tables.SplineD[k], d), d), d) + knot_y[k];
  double y = cubic;
  if (tables.TensionedSpline) {
    const double slope = GuardedDivide(knot_y[k + 1] - knot_y[k], knot_x[k + 1] - knot_x[k], error);
    const double straight = knot_y[k] + times(d, slope);
    y = straight + times(cubic - straight, 1.0 - settings.SplineTension);
  }
  flags.OutsideDataRange = x < work.WorkXmin || x > work.WorkXmax;
  return y;
}

}  // namespace velmor
