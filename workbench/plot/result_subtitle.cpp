#include "workbench/plot/result_subtitle.h"

#include <string>

#include "workbench/fitting/equation_text.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

std::string CurveFitSubtitle(const Workbench& wb) {
  switch (wb.EquationKind) {
    case kLinearCombination:
      return "( " + EquationText(wb, wb.EquationPointer[1]) + " )";
    case kUserDefined:
      return "( Y = " + wb.UserEquation + " )";
    case kSpline:
      return "( spline curvefit )";
  }
  return "CurveFit Results";
}

}  // namespace

void ResultSubtitle(Workbench& wb) {
  if (wb.NoData && wb.NoEquation) NoDataOrEquationNotice(wb);
  if (wb.Plot.SubTitleGiven) return;
  std::string subtitle = " ";
  if (wb.MenuGroup == 'M') {
    switch (wb.MenuChoice) {
      case 'C':
        subtitle = CurveFitSubtitle(wb);
        break;
      case 'I':
        subtitle = "Integration Results";
        if (wb.IntegrationDone) subtitle = "Net area under curve = " + NumberText(wb.NetArea);
        break;
      case 'R':
        subtitle = "Root Solving Results";
        break;
      case 'M':
        subtitle = "Min/Max Results";
        break;
      default:
        break;
    }
  }
  if (subtitle.size() > static_cast<std::size_t>(kMaxText)) subtitle.resize(kMaxText);
  wb.Plot.SubTitle = subtitle;
}

}  // namespace velmor
