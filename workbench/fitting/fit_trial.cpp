/*
 * Takes one trial through building, solving and measuring, each stage reading what the one before
 * left in fits.Trial, and ranks it only when no stage raised the error flag.
 */
#include "workbench/fitting/fit_trial.h"

#include "workbench/fitting/normal_equations.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/rank_candidate.h"
#include "workbench/state/data_table.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

namespace velmor {

void FitTrial(const DataTable& data, const WorkData& work, const EquationState& equation,
              FitResults& fits, bool& math_error, FitCriterion criterion, TermColumns* columns) {
  math_error = false;
  fits.Trial.NewBest = false;
  fits.Trial.TrialPercent = criterion == FitCriterion::kPercent;
  BuildNormalEquations(work, fits.Trial, math_error, criterion, columns);
  SolveNormalEquations(fits.Trial, math_error);
  // This one test covers both calls above: the solve runs even after a failed build.
  if (math_error) return;
  TrialStatistics(data, work, fits.Trial, math_error, columns);
  if (!math_error) InsertCandidate(fits, equation.FitCriteria);
}

}  // namespace velmor
