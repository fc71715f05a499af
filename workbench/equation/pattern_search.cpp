/*
 * Fits the used constants by a pattern search that needs only error sums, no derivatives. A cycle
 * sets the steps and tries each constant up and down; while that lowers the error, pattern moves
 * jump on in the same direction and explore again, and when nothing improves, the steps shrink.
 * All progress lives in PatternSearch, so the search can be run one check, one cycle or a number
 * of sweeps at a time. StartPatternSearch and then ScoreStartingPoint must come before the first
 * sweep. FitBase holds the accepted point and FitTrial the one being tried.
 */
#include "workbench/equation/pattern_search.h"

#include <algorithm>
#include <cmath>

#include "workbench/equation/evaluator.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

bool StartPatternSearch(EquationState& equation, PatternSearch& search) {
  PatternSearch& p = search;
  equation.ConstantUsed = equation.ConstantUsedSaved;
  // Steps are reset even when there is nothing to fit; on a false return the search's other fields
  // keep their old contents.
  for (int k = 1; k <= kFitParams; ++k) p.FitStep[k] = 1.0;
  equation.ConstantCount = static_cast<int>(
      std::count(equation.ConstantUsed.begin(), equation.ConstantUsed.end(), true));
  if (equation.ConstantCount == 0) return false;

  p.FitStepScale = 0.5;
  p.FitIteration = 0;
  p.FitParamCount = 0;
  for (int c = 0; c < kConstants; ++c) {
    if (!equation.ConstantUsed[c]) continue;
    // Parameters are numbered from 1 without gaps: if only C1 and C4 are used, FitConstant[1] is 1
    // and FitConstant[2] is 4.
    const int k = ++p.FitParamCount;
    p.FitConstant[k] = c;
    p.FitBase[k] = equation.UserConstant[c];
    p.FitScaleRef[k] = equation.UserConstant[c];
  }
  p.FitDone = false;
  p.FitPhase = SearchPhase::kCycleStart;
  p.FitErrorSums = 0;
  return true;
}

void ScoreStartingPoint(const WorkData& work, EquationState& equation, PatternSearch& search,
                        EvaluationFlags& flags) {
  PatternSearch& p = search;
  // Start leaves FitBestError unset, so this sum at the base supplies the first bar that a sweep
  // has to beat.
  for (int k = 1; k <= p.FitParamCount; ++k) p.FitTrial[k] = p.FitBase[k];
  p.FitBestError = ErrorSum(work, equation, search, flags);
}

double ErrorSum(const WorkData& work, EquationState& equation, PatternSearch& search,
                EvaluationFlags& flags) {
  PatternSearch& p = search;
  // Trials are written straight into UserConstant, where the evaluator reads them. After a sum,
  // the equation therefore holds the last trial and not necessarily the best point.
  for (int k = 1; k <= p.FitParamCount; ++k)
    equation.UserConstant[p.FitConstant[k]] = p.FitTrial[k];
  const int count = std::clamp(work.WorkCount, 0, WorkCapacity(work));
  double sum = 0.0;
  if (equation.FitCriteria) {
    // Relative deviations; a zero Y is measured against the smallest nonzero
    // |Y| instead.
    for (int i = 1; i <= count; ++i) {
      const double f = EvaluateUserEquation(equation, flags, work.WorkX[i]);
      const double y = work.WorkY[i];
      // With y = 4 and f = 5, q is 0.25 and adds 0.0625. With y = 0, f = 0.5 and a smallest
      // nonzero |Y| of 2, q is again 0.25.
      const double q = y != 0.0 ? GuardedDivide(f - y, y, flags.MathErrorFlag)
                                : GuardedDivide(f, work.WorkYAbsMinNonzero, flags.MathErrorFlag);
      sum += q * q;
    }
  } else {
    for (int i = 1; i <= count; ++i) {
      const double d = EvaluateUserEquation(equation, flags, work.WorkX[i]) - work.WorkY[i];
      sum += d * d;
    }
  }
  p.FitError = sum;
  ++p.FitErrorSums;
  return sum;
}

void ExploratorySweep(const WorkData& work, EquationState& equation, PatternSearch& search,
                      EvaluationFlags& flags) {
  PatternSearch& p = search;
  // The bar is read once and stays fixed for the sweep: a change is kept when its sum is below the
  // error the sweep began with.
  const double bar = p.FitBestError;
  for (int k = 1; k <= p.FitParamCount; ++k) {
    p.FitTrial[k] = p.FitExploreBase[k] + p.FitStep[k];
    if (ErrorSum(work, equation, search, flags) < bar) continue;
    // The downward step is tried only after the upward one fails, and a constant that gains by
    // neither goes back to its exploring base. Changes kept for earlier constants stay in FitTrial
    // while later ones are tried.
    p.FitTrial[k] = p.FitExploreBase[k] - p.FitStep[k];
    if (ErrorSum(work, equation, search, flags) < bar) continue;
    p.FitTrial[k] = p.FitExploreBase[k];
    // The last constant leaves FitError belonging to FitTrial.
    if (k == p.FitParamCount) ErrorSum(work, equation, search, flags);
  }
}

void CountSweep(PatternSearch& search, PatternSearchDisplay& display) {
  ++search.FitIteration;
  if (search.FitIteration % 10 == 0) display.RefreshConstants();
}

void PatternMove(const WorkData& work, EquationState& equation, PatternSearch& search,
                 EvaluationFlags& flags, PatternSearchDisplay& display) {
  PatternSearch& p = search;
  p.FitBestError = p.FitError;
  for (int k = 1; k <= p.FitParamCount; ++k) {
    // Goes as far again beyond the trial as the trial lies from the base: from base 2 and trial 3,
    // exploring starts at 4 and the new base is 3. The old base must be read before the next line
    // replaces it.
    p.FitExploreBase[k] = p.FitTrial[k] + (p.FitTrial[k] - p.FitBase[k]);
    p.FitBase[k] = p.FitTrial[k];
    p.FitTrial[k] = p.FitExploreBase[k];
  }
  CountSweep(search, display);
  display.ShowIteration();
  ExploratorySweep(work, equation, search, flags);
  // FitBestError is the sum at the new base, so the jump counts only if exploring around it beats
  // that point.
  if (p.FitError < p.FitBestError) return;

  // The move overshot: explore around the new base instead.
  for (int k = 1; k <= p.FitParamCount; ++k) {
    p.FitExploreBase[k] = p.FitBase[k];
    p.FitTrial[k] = p.FitBase[k];
  }
  // Recomputed with the trial back at the base, so the second sweep is measured against the point
  // it explores. Its iteration is not counted separately.
  p.FitBestError = ErrorSum(work, equation, search, flags);
  ExploratorySweep(work, equation, search, flags);
}

bool CheckSearch(EquationState& equation, PatternSearch& search, PatternSearchDisplay& display) {
  PatternSearch& p = search;
  p.FitDone = false;
  // Written as a negated less-than so that a NaN error also counts as no gain.
  if (!(p.FitError < p.FitBestError)) {
    p.FitStepScale *= 0.5;
    // The reference shrinks along with the scale. For a constant of 4 the step above the floor is
    // (4 + 4) * 0.5 = 4 at first, and (2 + 4) * 0.25 = 1.5 after one halving.
    for (int k = 1; k <= p.FitParamCount; ++k) p.FitScaleRef[k] *= 0.5;
    display.ShowIteration();
    display.RefreshConstants();
  }
  if (display.StopRequested() || p.FitIteration > kMaxFitIterations) {
    // UserConstant still holds the last trial, so the accepted base is copied back before the
    // display is told of the stop.
    UseBestConstants(search, equation);
    display.Stopped();
    p.FitDone = true;
  }
  return p.FitDone;
}

void RunToNextCheck(const WorkData& work, EquationState& equation, PatternSearch& search,
                    EvaluationFlags& flags, PatternSearchDisplay& display) {
  PatternSearch& p = search;
  if (p.FitDone) return;
  if (p.FitPhase == SearchPhase::kCycleStart) {
    // Only the arithmetic errors of the last cycle reach the notice.
    flags.MathErrorFlag = false;
    for (int k = 1; k <= p.FitParamCount; ++k) {
      // kStepFloor is added to the scaled part, so a constant starting at 0 steps by the floor
      // alone.
      p.FitStep[k] =
          kStepFloor + (std::fabs(p.FitScaleRef[k]) + std::fabs(p.FitBase[k])) * p.FitStepScale;
      p.FitExploreBase[k] = p.FitBase[k];
      p.FitTrial[k] = p.FitBase[k];
    }
    CountSweep(search, display);
    ExploratorySweep(work, equation, search, flags);
    display.ShowIteration();
    p.FitPhase = SearchPhase::kPatternMoves;
  }
  // Also reached straight after a cycle's first sweep, so one call can hold that sweep and a
  // pattern move. Without a gain the next call begins a new cycle.
  if (p.FitError < p.FitBestError) {
    PatternMove(work, equation, search, flags, display);
  } else {
    p.FitPhase = SearchPhase::kCycleStart;
  }
  CheckSearch(equation, search, display);
}

void RunCycle(const WorkData& work, EquationState& equation, PatternSearch& search,
              EvaluationFlags& flags, PatternSearchDisplay& display) {
  // Runs at least one check, then goes on until the pattern moves have ended or the search is
  // done.
  do {
    RunToNextCheck(work, equation, search, flags, display);
  } while (!search.FitDone && search.FitPhase != SearchPhase::kCycleStart);
}

std::int32_t RunSweeps(const WorkData& work, EquationState& equation, PatternSearch& search,
                       EvaluationFlags& flags, std::int32_t sweeps, PatternSearchDisplay& display) {
  const std::int32_t start = search.FitIteration;
  // The limit is looked at between checks only. A check that opens a cycle can count two sweeps,
  // so a request for 1 may return 2.
  while (!search.FitDone && search.FitIteration - start < sweeps)
    RunToNextCheck(work, equation, search, flags, display);
  return search.FitIteration - start;
}

void RunToNextCheck(const WorkData& work, EquationState& equation, PatternSearch& search,
                    EvaluationFlags& flags) {
  PatternSearchDisplay none;
  RunToNextCheck(work, equation, search, flags, none);
}

void RunCycle(const WorkData& work, EquationState& equation, PatternSearch& search,
              EvaluationFlags& flags) {
  PatternSearchDisplay none;
  RunCycle(work, equation, search, flags, none);
}

std::int32_t RunSweeps(const WorkData& work, EquationState& equation, PatternSearch& search,
                       EvaluationFlags& flags, std::int32_t sweeps) {
  PatternSearchDisplay none;
  return RunSweeps(work, equation, search, flags, sweeps, none);
}

// Ends when CheckSearch sets FitDone, on a stop request or past kMaxFitIterations; small steps
// alone do not end it.
void RunPatternSearch(const WorkData& work, EquationState& equation, PatternSearch& search,
                      EvaluationFlags& flags, PatternSearchDisplay& display) {
  while (!search.FitDone) RunToNextCheck(work, equation, search, flags, display);
}

double BestConstant(const PatternSearch& search, int k) {
  // k counts used constants from 1, not C numbers, and is held within the array rather than to
  // FitParamCount.
  return search.FitBase[std::clamp(k, 1, kFitParams)];
}

void UseBestConstants(const PatternSearch& search, EquationState& equation) {
  const PatternSearch& p = search;
  for (int k = 1; k <= p.FitParamCount; ++k) equation.UserConstant[p.FitConstant[k]] = p.FitBase[k];
}

}  // namespace velmor
