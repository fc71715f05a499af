#pragma once
// The warning the analysis screens give after evaluating a spline outside
// the data range.

namespace velmor {

struct Workbench;

// When OutsideDataRange is set: the warning line on the bottom row and the
// error beep; otherwise nothing.
void ExtrapolationWarning(Workbench& wb);

}  // namespace velmor
