#pragma once
// The display curves: EquationPointer[1..DisplayCurveCount] name the
// candidate rows drawn on the plot and listed in the results, and
// EquationPointer[1] the active equation.

#include <array>

namespace velmor {

constexpr int kDisplayCurves = 5;

struct DisplayCurves {
  std::array<int, kDisplayCurves + 1> EquationPointer{0, 1, 2, 3, 4, 5};
  int DisplayCurveCount = 1;
};

}  // namespace velmor
