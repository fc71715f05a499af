#pragma once
// One column of points, 1-based (element 0 is unused), and the rows the
// interactive workbench and its data files hold.

#include <vector>

namespace velmor {

constexpr int kMaxPoints = 200;

using PointColumn = std::vector<double>;

}  // namespace velmor
