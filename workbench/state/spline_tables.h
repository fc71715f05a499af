#pragma once
// The spline: how it is built (the tension and the rule for points of equal
// X) and the tables of the last build.

#include <algorithm>
#include <cstddef>

#include "workbench/state/point_column.h"

namespace velmor {

// How a spline treats points of equal X: it keeps the highest Y, the
// lowest, or their average.
enum class DuplicateRule { kHighest, kLowest, kAverage };

struct SplineSettings {
  double SplineTension = 1.0 / 3.0;
  DuplicateRule DuplicateOption = DuplicateRule::kAverage;
};

// SplineKnotCount knots (strictly ascending X) and, for each interval k from
// knot k to knot k+1, the coefficients of d, d^2 and d^3 with
// d = x - SplineKnotX[k]. TensionedSpline: the build was tensioned, so its
// values are blended with the straight segments by SplineTension. They live
// until the next spline build.
struct SplineTables {
  int SplineKnotCount = 0;
  bool TensionedSpline = false;
  PointColumn SplineKnotX = PointColumn(kMaxPoints + 1);
  PointColumn SplineKnotY = PointColumn(kMaxPoints + 1);
  PointColumn SplineB = PointColumn(kMaxPoints + 1);
  PointColumn SplineC = PointColumn(kMaxPoints + 1);
  PointColumn SplineD = PointColumn(kMaxPoints + 1);
};

// The knots the tables hold room for (1..KnotCapacity()).
inline int KnotCapacity(const SplineTables& tables) {
  return static_cast<int>(tables.SplineKnotX.size()) - 1;
}

// Grows the tables to hold at least `knots` knots; never shrinks.
inline void MakeRoomForKnots(SplineTables& tables, int knots) {
  const auto size = static_cast<std::size_t>(std::max(knots, 0)) + 1;
  for (PointColumn* c : {&tables.SplineKnotX, &tables.SplineKnotY, &tables.SplineB, &tables.SplineC,
                         &tables.SplineD})
    if (c->size() < size) c->resize(size);
}

}  // namespace velmor
