#pragma once
// The data table as the user entered or read it: up to three columns of
// points (X, Y and the weight) with their names, and which column is the
// independent and which the dependent variable.

#include <array>
#include <string>

#include "workbench/state/point_column.h"

namespace velmor {

// Columns of the DataSet.
constexpr int kColumnX = 1;
constexpr int kColumnY = 2;
constexpr int kColumnWeight = 3;

struct DataTable {
  // [column][row]; each column of PointCapacity() + 1 elements.
  std::array<PointColumn, 4> DataSet{PointColumn(kMaxPoints + 1), PointColumn(kMaxPoints + 1),
                                     PointColumn(kMaxPoints + 1), PointColumn(kMaxPoints + 1)};
  int PointCount = 0;
  std::array<std::string, 3> VariableName{"", "x data", "y data"};
  int VariableCount = 2;
  int IndependentVar = 1;
  int DependentVar = 2;
  bool NoData = true;
  bool DataChanged = false;
  bool DataOnlyExport = false;
};

// The rows every point column holds (rows 1..PointCapacity()): kMaxPoints
// unless the command line made room for more (MakeRoomForPoints).
inline int PointCapacity(const DataTable& table) {
  return static_cast<int>(table.DataSet[kColumnX].size()) - 1;
}

}  // namespace velmor
