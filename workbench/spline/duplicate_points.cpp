#include "workbench/spline/duplicate_points.h"

#include "workbench/numeric/guarded.h"

namespace velmor {

void MergeEqualX(const SplineSettings& settings, WorkData& work, EvaluationFlags& flags) {
  auto& x = work.WorkX;
  auto& y = work.WorkY;
  auto& w = work.WorkW;
  int i = 1;
  while (i < work.WorkCount) {
    if (x[i] != x[i + 1]) {
      ++i;
      continue;
    }
    // d points, i to i + d - 1, become point i.
    int d = 2;
    switch (settings.DuplicateOption) {
      case DuplicateRule::kHighest:
        if (y[i + 1] > y[i]) y[i] = y[i + 1];
        break;
      case DuplicateRule::kLowest:
        if (y[i + 1] < y[i]) y[i] = y[i + 1];
        break;
      case DuplicateRule::kAverage: {
        double sum = GuardedAdd(y[i], y[i + 1], flags.MathErrorFlag);
        while (i + d <= work.WorkCount && x[i + d] == x[i]) {
          sum = GuardedAdd(sum, y[i + d], flags.MathErrorFlag);
          ++d;
        }
        y[i] = sum / d;
        break;
      }
    }
    work.WorkCount -= d - 1;
    for (int k = i + 1; k <= work.WorkCount; ++k) {
      x[k] = x[k + d - 1];
      y[k] = y[k + d - 1];
      w[k] = w[k + d - 1];
    }
    // Point i is compared with its new neighbour: Highest and Lowest fold a
    // run one point at a time.
  }
}

}  // namespace velmor
