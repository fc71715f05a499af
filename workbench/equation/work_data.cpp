/*
 * Runs each table row through both transposes into 1-based work columns, gathering the ranges on
 * the way; the points can then be sorted by X. Each transpose receives both raw values of the row,
 * so either result may depend on both columns. Sorting only reorders points and leaves the ranges
 * valid.
 */
#include "workbench/equation/work_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "workbench/equation/evaluator.h"

namespace velmor {

double TransposedX(const DataTable& table, const EquationState& equation, EvaluationFlags& flags,
                   int i) {
  return EvaluateXTranspose(equation, flags, table.DataSet[table.IndependentVar][i],
                            table.DataSet[table.DependentVar][i]);
}

double TransposedY(const DataTable& table, const EquationState& equation, EvaluationFlags& flags,
                   int i) {
  return EvaluateYTranspose(equation, flags, table.DataSet[table.IndependentVar][i],
                            table.DataSet[table.DependentVar][i]);
}

void PrepareWorkData(const DataTable& table, const EquationState& equation, WorkData& work,
                     EvaluationFlags& flags) {
  MakeRoomForWork(work, PointCapacity(table));  // a work column as long as the table
  work.WorkCount = 0;
  // With no rows the ranges keep these seeds, so they mean something only when WorkCount is above
  // 0.
  work.WorkXmin = work.WorkYmin = work.MinimumSeed;
  work.WorkXmax = work.WorkYmax = work.MaximumSeed;
  work.WorkYAbsMax = work.MaximumSeed;
  work.WorkYAbsMinNonzero = work.MinimumSeed;
  double weight_sum = 0.0;
  const int count = std::clamp(table.PointCount, 0, PointCapacity(table));
  for (int i = 1; i <= count; ++i) {
    const int k = ++work.WorkCount;
    const double x = work.WorkX[k] = TransposedX(table, equation, flags, i);
    const double y = work.WorkY[k] = TransposedY(table, equation, flags, i);
    work.WorkW[k] = table.DataSet[kColumnWeight][i];
    weight_sum += work.WorkW[k];
    // Zeros are skipped to keep WorkYAbsMinNonzero above 0.
    if (y != 0.0) {
      work.WorkYAbsMax = std::max(work.WorkYAbsMax, std::fabs(y));
      work.WorkYAbsMinNonzero = std::min(work.WorkYAbsMinNonzero, std::fabs(y));
    }
    work.WorkXmin = std::min(work.WorkXmin, x);
    work.WorkXmax = std::max(work.WorkXmax, x);
    work.WorkYmin = std::min(work.WorkYmin, y);
    work.WorkYmax = std::max(work.WorkYmax, y);
  }
  // The sum decides, not the single weight: 0, 0, 5 stay as they are, while a column of zeros
  // becomes all 1.0.
  if (weight_sum <= 0.0) {
    for (int k = 1; k <= work.WorkCount; ++k) work.WorkW[k] = 1.0;
  }
}

void SortWorkData(WorkData& work) {
  for (int i = 2; i <= work.WorkCount; ++i) {
    // The strict comparison stops at an equal X, which keeps ties in their table order; Y and
    // weight must move along with their X.
    for (int j = i; j > 1 && work.WorkX[j - 1] > work.WorkX[j]; --j) {
      std::swap(work.WorkX[j - 1], work.WorkX[j]);
      std::swap(work.WorkY[j - 1], work.WorkY[j]);
      std::swap(work.WorkW[j - 1], work.WorkW[j]);
    }
  }
}

}  // namespace velmor
