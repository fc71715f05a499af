#include "workbench/fitting/user_fit_run.h"

#include "workbench/equation/pattern_search.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/state/workbench.h"

namespace velmor {

UserFitStart StartUserFit(const WorkData& work, EquationState& equation, PatternSearch& search) {
  UserFitStart start;
  if (!StartPatternSearch(equation, search)) return start;
  // From here on the user equation is the active equation, and the figures
  // of the search are its own.
  equation.NoEquation = false;
  equation.EquationKind = kUserDefined;
  start.started = true;
  start.more_constants_than_points = search.FitParamCount > work.WorkCount;
  return start;
}

UserFitFigures FiguresOfUserEquation(Workbench& wb) {
  const EquationForm kind = wb.EquationKind;
  wb.EquationKind = kUserDefined;
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, wb.EquationPointer[1]);
  wb.EquationKind = kind;
  return {wb.Trial.TrialCorrCoeff, wb.Trial.TrialPctCorr, wb.Trial.TrialStdDev};
}

}  // namespace velmor
