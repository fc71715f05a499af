/*
 * Translates a cursor into the trial equation held in the fits and passes it to FitTrial, once or
 * twice depending on FitCriteria.
 */
#include "workbench/fitting/search_trial.h"

#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"

namespace velmor {

void LoadSearchTrial(TrialEquation& t, const SearchPlan& plan, const SearchCursor& cursor) {
  t.TrialNterms = cursor.Nterms;
  // The cursor holds positions in the plan's active lists, not codes, so it must be used with the
  // plan it was made for.
  t.TrialYtran = plan.ActiveYtranList[cursor.CurrentYIndex];
  for (int i = 1; i <= cursor.Nterms; ++i) {
    t.TrialFunction[i] = plan.ActiveFunctionList[cursor.TermFunctionIndex[i]];
    t.TrialXtran[i] = plan.ActiveXtranList[cursor.TermXtranIndex[i]];
  }
}

void FitSearchTrial(const DataTable& data, const WorkData& work, const EquationState& equation,
                    FitResults& fits, bool& math_error, const SearchPlan& plan,
                    const SearchCursor& cursor, const std::function<void()>& on_new_best) {
  LoadSearchTrial(fits.Trial, plan, cursor);
  FitTrial(data, work, equation, fits, math_error, FitCriterion::kTotal);
  // Tested before the second fit, which works on the same Trial and reports through the same flag.
  // An empty callback is skipped.
  if (fits.Trial.NewBest && on_new_best) on_new_best();
  if (!equation.FitCriteria) return;
  FitTrial(data, work, equation, fits, math_error, FitCriterion::kPercent);
  if (fits.Trial.NewBest && on_new_best) on_new_best();
}

}  // namespace velmor
