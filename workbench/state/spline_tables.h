#pragma once
// The spline: how it is built (the tension and the rule for points of equal
// X) and the tables of the last build.

#include "workbench/state/point_column.h"

namespace velmor {

// How a spline treats points of equal X: it keeps the highest Y, the
// lowest, or their average.
enum class DuplicateRule { kHighest, kLowest, kAverage };

struct SplineSettings {
  double SplineTension = 1.0 / 3.0;
  bool TensionedSpline = false;
  DuplicateRule DuplicateOption = DuplicateRule::kAverage;
};

// SplineKnotCount knots (strictly ascending X) and, for each interval k from
// knot k to knot k+1, the coefficients of d, d^2 and d^3 with
// d = x - SplineKnotX[k]. They live until the next spline build.
struct SplineTables {
  int SplineKnotCount = 0;
  PointColumn SplineKnotX = PointColumn(kMaxPoints + 1);
  PointColumn SplineKnotY = PointColumn(kMaxPoints + 1);
  PointColumn SplineB = PointColumn(kMaxPoints + 1);
  PointColumn SplineC = PointColumn(kMaxPoints + 1);
  PointColumn SplineD = PointColumn(kMaxPoints + 1);
};

}  // namespace velmor
