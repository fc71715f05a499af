#include "workbench/equation/work_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "workbench/equation/evaluator.h"

namespace velmor {

double TransposedX(Workbench& wb, int i) {
  return EvaluateXTranspose(wb, wb, wb.DataSet[wb.IndependentVar][i],
                            wb.DataSet[wb.DependentVar][i]);
}

double TransposedY(Workbench& wb, int i) {
  return EvaluateYTranspose(wb, wb, wb.DataSet[wb.IndependentVar][i],
                            wb.DataSet[wb.DependentVar][i]);
}

void PrepareWorkData(Workbench& wb) {
  MakeRoomForPoints(wb, PointCapacity(wb));  // a work column as long as the table
  wb.WorkCount = 0;
  wb.WorkXmin = wb.WorkYmin = wb.MinimumSeed;
  wb.WorkXmax = wb.WorkYmax = wb.MaximumSeed;
  wb.WorkYAbsMax = wb.MaximumSeed;
  wb.WorkYAbsMinNonzero = wb.MinimumSeed;
  double weight_sum = 0.0;
  const int count = std::clamp(wb.PointCount, 0, PointCapacity(wb));
  for (int i = 1; i <= count; ++i) {
    const int k = ++wb.WorkCount;
    const double x = wb.WorkX[k] = TransposedX(wb, i);
    const double y = wb.WorkY[k] = TransposedY(wb, i);
    wb.WorkW[k] = wb.DataSet[kColumnWeight][i];
    weight_sum += wb.WorkW[k];
    if (y != 0.0) {
      wb.WorkYAbsMax = std::max(wb.WorkYAbsMax, std::fabs(y));
      wb.WorkYAbsMinNonzero = std::min(wb.WorkYAbsMinNonzero, std::fabs(y));
    }
    wb.WorkXmin = std::min(wb.WorkXmin, x);
    wb.WorkXmax = std::max(wb.WorkXmax, x);
    wb.WorkYmin = std::min(wb.WorkYmin, y);
    wb.WorkYmax = std::max(wb.WorkYmax, y);
  }
  if (weight_sum <= 0.0) {
    for (int k = 1; k <= wb.WorkCount; ++k) wb.WorkW[k] = 1.0;
  }
}

void SortWorkData(Workbench& wb) {
  for (int i = 2; i <= wb.WorkCount; ++i) {
    for (int j = i; j > 1 && wb.WorkX[j - 1] > wb.WorkX[j]; --j) {
      std::swap(wb.WorkX[j - 1], wb.WorkX[j]);
      std::swap(wb.WorkY[j - 1], wb.WorkY[j]);
      std::swap(wb.WorkW[j - 1], wb.WorkW[j]);
    }
  }
}

}  // namespace velmor
