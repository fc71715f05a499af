#pragma once
// The working data set every fit reads: the data table's points passed
// through the transposes (WorkX, WorkY) with their weights, rows
// 1..WorkCount, and their ranges. The seeds are the start values of the
// range searches.

#include <algorithm>
#include <cstddef>

#include "workbench/state/point_column.h"

namespace velmor {

struct WorkData {
  PointColumn WorkX = PointColumn(kMaxPoints + 1);
  PointColumn WorkY = PointColumn(kMaxPoints + 1);
  PointColumn WorkW = PointColumn(kMaxPoints + 1);
  int WorkCount = 0;
  double WorkXmin = 1e100, WorkXmax = -1e100;
  double WorkYmin = 1e100, WorkYmax = -1e100;
  double WorkYAbsMax = -1e100, WorkYAbsMinNonzero = 1e100;
  double MinimumSeed = 1e100;
  double MaximumSeed = -1e100;
};

// The rows the work columns hold (rows 1..WorkCapacity()).
inline int WorkCapacity(const WorkData& work) {
  return static_cast<int>(work.WorkX.size()) - 1;
}

// Grows the work columns to hold at least `rows` rows; never shrinks.
inline void MakeRoomForWork(WorkData& work, int rows) {
  const auto size = static_cast<std::size_t>(std::max(rows, 0)) + 1;
  for (PointColumn* c : {&work.WorkX, &work.WorkY, &work.WorkW})
    if (c->size() < size) c->resize(size);
}

}  // namespace velmor
