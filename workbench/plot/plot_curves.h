#pragma once
// Which curves a plot draws: the active equation, or for a linear
// combination the first ranked candidates chosen for display.

namespace velmor {

struct Workbench;

// There is an active equation to draw (a spline only once it is built).
bool EquationActive(const Workbench& wb);
// DisplayCurveCount limited to CandidateCount for a linear combination;
// exactly 1 for a user-defined equation or a spline.
int EffectiveCurveCount(const Workbench& wb);

}  // namespace velmor
