#pragma once
// Which curves a plot draws: the active equation, or for a linear
// combination the first ranked candidates chosen for display.

namespace velmor {

struct DisplayCurves;
struct EquationState;
struct FitResults;

// There is an active equation to draw (a spline only once it is built).
bool EquationActive(const EquationState& equation);
// DisplayCurveCount limited to CandidateCount for a linear combination;
// exactly 1 for a user-defined equation or a spline.
int EffectiveCurveCount(const EquationState& equation, const FitResults& fits,
                        const DisplayCurves& curves);

}  // namespace velmor
