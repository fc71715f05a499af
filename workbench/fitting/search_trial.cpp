#include "workbench/fitting/search_trial.h"

#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/state/workbench.h"

namespace velmor {

void LoadSearchTrial(Workbench& wb, const SearchPlan& plan, const SearchCursor& cursor) {
  TrialEquation& t = wb.Trial;
  t.TrialNterms = cursor.Nterms;
  t.TrialYtran = plan.ActiveYtranList[cursor.CurrentYIndex];
  for (int i = 1; i <= cursor.Nterms; ++i) {
    t.TrialFunction[i] = plan.ActiveFunctionList[cursor.TermFunctionIndex[i]];
    t.TrialXtran[i] = plan.ActiveXtranList[cursor.TermXtranIndex[i]];
  }
}

void FitSearchTrial(Workbench& wb, const SearchPlan& plan, const SearchCursor& cursor,
                    const std::function<void()>& on_new_best) {
  LoadSearchTrial(wb, plan, cursor);
  FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, FitCriterion::kTotal);
  if (wb.Trial.NewBest && on_new_best) on_new_best();
  if (!wb.FitCriteria) return;
  FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, FitCriterion::kPercent);
  if (wb.Trial.NewBest && on_new_best) on_new_best();
}

}  // namespace velmor
