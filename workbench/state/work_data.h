#pragma once
// The working data set every fit reads: the data table's points passed
// through the transposes (WorkX, WorkY) with their weights, rows
// 1..WorkCount, and their ranges. The seeds are the start values of the
// range searches.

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

}  // namespace velmor
