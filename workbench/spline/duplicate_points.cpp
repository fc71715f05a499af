#include "workbench/spline/duplicate_points.h"

#include "workbench/numeric/guarded.h"
#include "workbench/state/workbench.h"

namespace velmor {

void MergeEqualX(Workbench& wb) {
  auto& x = wb.WorkX;
  auto& y = wb.WorkY;
  auto& w = wb.WorkW;
  int i = 1;
  while (i < wb.WorkCount) {
    if (x[i] != x[i + 1]) {
      ++i;
      continue;
    }
    // d points, i to i + d - 1, become point i.
    int d = 2;
    switch (wb.DuplicateOption) {
      case DuplicateRule::kHighest:
        if (y[i + 1] > y[i]) y[i] = y[i + 1];
        break;
      case DuplicateRule::kLowest:
        if (y[i + 1] < y[i]) y[i] = y[i + 1];
        break;
      case DuplicateRule::kAverage: {
        double sum = GuardedAdd(y[i], y[i + 1], wb.MathErrorFlag);
        while (i + d <= wb.WorkCount && x[i + d] == x[i]) {
          sum = GuardedAdd(sum, y[i + d], wb.MathErrorFlag);
          ++d;
        }
        y[i] = sum / d;
        break;
      }
    }
    wb.WorkCount -= d - 1;
    for (int k = i + 1; k <= wb.WorkCount; ++k) {
      x[k] = x[k + d - 1];
      y[k] = y[k + d - 1];
      w[k] = w[k + d - 1];
    }
    // Point i is compared with its new neighbour: Highest and Lowest fold a
    // run one point at a time.
  }
}

}  // namespace velmor
