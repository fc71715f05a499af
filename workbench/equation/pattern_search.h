#pragma once
// The pattern search of the user-defined fit without any screen: it adjusts
// the used constants C0..C9 of the user equation to minimise the unweighted
// sum of squared total or percent deviations (FitCriteria) from the working
// data set, by exploratory sweeps around a base point and pattern moves along
// the direction of the last improvement. It reads the WorkData and writes
// the PatternSearch (the Workbench's Pattern), the equation's constants and
// the evaluation flags.
//
// The search has no convergence test of its own: its steps only shrink, and
// it stops at a check when its display asks it to (the search screen asks
// when Esc is pressed) or after 2,000,000,000 sweeps. A caller that runs it
// without a screen passes no display (or its own) and applies its own stop
// rule between calls:
//
//   if (!StartPatternSearch(equation, search)) ...;  // no constant used
//   ScoreStartingPoint(work, equation, search, flags);  // after FitCriteria
//   while (...) {
//     RunSweeps(work, equation, search, flags, 100);  // or RunCycle / ...
//     ... BestConstant(search, k), search.FitStep[k], search.FitBestError
//   }
//   UseBestConstants(search, equation);  // the best point into UserConstant
//
// Between calls UserConstant holds the last trial point, not the best one.

#include <cstdint>

#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/pattern_search_state.h"
#include "workbench/state/work_data.h"

namespace velmor {

// What a screen shows while the search runs. Every hook does nothing by
// default: a plain PatternSearchDisplay is a search without a screen.
class PatternSearchDisplay {
 public:
  virtual ~PatternSearchDisplay() = default;
  // FitIteration has changed and is to be shown.
  virtual void ShowIteration() {}
  // The constants (and what goes with them) are to be shown afresh: on every
  // tenth sweep and whenever the steps are halved.
  virtual void RefreshConstants() {}
  // Asked at every check: true ends the search there.
  virtual bool StopRequested() { return false; }
  // The search has ended and UserConstant holds the best point.
  virtual void Stopped() {}
};

// After this many sweeps the search ends at its next check.
constexpr std::int32_t kMaxFitIterations = 2000000000;

// The smallest step: a constant whose base and reference are both 0 still
// moves a little, and a step at it explores nothing.
constexpr double kStepFloor = 1e-50;

// The start of a fit, before anything is shown: ConstantUsed := the flags
// kept with the compiled equation, every FitStep := 1.0, ConstantCount
// counted. With no constant used it returns false and nothing else changes.
// Otherwise FitStepScale := 0.5, FitIteration := 0, and the base point and
// the reference magnitudes are the current constants.
bool StartPatternSearch(EquationState& equation, PatternSearch& search);

// The error sum of the base point becomes FitError and FitBestError (after
// the criterion is settled, as it decides the sum).
void ScoreStartingPoint(const WorkData& work, EquationState& equation, PatternSearch& search,
                        EvaluationFlags& flags);

// The error sum of FitTrial, which goes into the used constants first; also
// stored in FitError. Allocates nothing.
double ErrorSum(const WorkData& work, EquationState& equation, PatternSearch& search,
                EvaluationFlags& flags);

// Tries every used constant in turn at FitExploreBase plus and then minus its
// step, keeping a trial that beats FitBestError (as it stood when the sweep
// began). Afterwards FitError belongs to FitTrial.
void ExploratorySweep(const WorkData& work, EquationState& equation, PatternSearch& search,
                      EvaluationFlags& flags);

// Adds 1 to FitIteration; every tenth sweep refreshes the constants.
void CountSweep(PatternSearch& search, PatternSearchDisplay& display);

// The improved trial becomes the base, and a sweep is made around the point
// as far beyond it as it lies beyond the old base; when that fails, one more
// sweep around the new base.
void PatternMove(const WorkData& work, EquationState& equation, PatternSearch& search,
                 EvaluationFlags& flags, PatternSearchDisplay& display);

// Halves the steps' scale when FitError does not beat FitBestError; ends the
// search (FitDone, the base point into the constants) when the display asks
// for it or the sweep limit is passed. Returns FitDone.
bool CheckSearch(EquationState& equation, PatternSearch& search, PatternSearchDisplay& display);

// Runs the search from where it stands up to and including its next check.
// Does nothing once FitDone is set.
void RunToNextCheck(const WorkData& work, EquationState& equation, PatternSearch& search,
                    EvaluationFlags& flags, PatternSearchDisplay& display);

// Runs checks until the search is back at the start of a cycle (or done).
// A cycle lasts as long as its pattern moves keep improving, which on a long
// valley may be very many sweeps; a stop rule that also bounds the time is
// better served by RunSweeps.
void RunCycle(const WorkData& work, EquationState& equation, PatternSearch& search,
              EvaluationFlags& flags, PatternSearchDisplay& display);

// Runs checks until at least `sweeps` more sweeps have been counted (or the
// search is done); returns how many were counted.
std::int32_t RunSweeps(const WorkData& work, EquationState& equation, PatternSearch& search,
                       EvaluationFlags& flags, std::int32_t sweeps, PatternSearchDisplay& display);
// The same three without a screen.
void RunToNextCheck(const WorkData& work, EquationState& equation, PatternSearch& search,
                    EvaluationFlags& flags);
void RunCycle(const WorkData& work, EquationState& equation, PatternSearch& search,
              EvaluationFlags& flags);
std::int32_t RunSweeps(const WorkData& work, EquationState& equation, PatternSearch& search,
                       EvaluationFlags& flags, std::int32_t sweeps);

// Runs until the display asks to stop (or the sweep limit).
void RunPatternSearch(const WorkData& work, EquationState& equation, PatternSearch& search,
                      EvaluationFlags& flags, PatternSearchDisplay& display);

// The best point so far: entry k (1..FitParamCount), and all of it copied
// into the used constants.
double BestConstant(const PatternSearch& search, int k);
void UseBestConstants(const PatternSearch& search, EquationState& equation);

}  // namespace velmor
