#pragma once
// The user-defined fit without its screen: how it starts, and the quality
// figures of the user equation. The pattern search itself is in
// equation/pattern_search.h.

#include "workbench/state/equation_state.h"
#include "workbench/state/pattern_search_state.h"
#include "workbench/state/work_data.h"

namespace velmor {

struct Workbench;

// How a start went: a fit needs a constant (C0..C9) in the equation; with
// more constants than points it may not have a unique solution.
struct UserFitStart {
  bool started = false;
  bool more_constants_than_points = false;
};

// Starts the pattern search over the user equation's constants
// (StartPatternSearch) over the working data set, which must be prepared
// and sorted, and makes the user equation the active equation. Without a
// constant nothing changes. The starting point is scored afterwards
// (ScoreStartingPoint), once the criterion is settled.
UserFitStart StartUserFit(const WorkData& work, EquationState& equation, PatternSearch& search);

// The quality figures of the user equation with its present constants over
// the working data set (for a fit run without the screen).
struct UserFitFigures {
  double CorrCoeff = 0.0;
  double PctCorr = 0.0;
  double StdDev = 0.0;
};
UserFitFigures FiguresOfUserEquation(Workbench& wb);

}  // namespace velmor
