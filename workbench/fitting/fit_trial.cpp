/*
 * Runs one fit as a chain of steps, each reading what the last left in wb.Trial.
 */
#include "workbench/fitting/fit_trial.h"

#include "workbench/fitting/normal_equations.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/rank_candidate.h"
#include "workbench/state/workbench.h"

namespace velmor {

void FitTrial(Workbench& wb, FitCriterion criterion) {
  wb.MathErrorFlag = false;
  // Cleared first, so that a dropped trial does not keep the previous trial's answer.
  wb.Trial.NewBest = false;
  wb.Trial.TrialPercent = criterion == FitCriterion::kPercent;
  BuildNormalEquations(wb, criterion);
  SolveNormalEquations(wb.Trial, wb.MathErrorFlag);
  if (wb.MathErrorFlag) return;
  TrialStatistics(wb);
  if (!wb.MathErrorFlag) InsertCandidate(wb);
}

}  // namespace velmor
