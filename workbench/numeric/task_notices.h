#pragma once
// The standard notices a task shows when it lacks data or an equation.

namespace velmor {

struct Workbench;

void NoDataNotice(Workbench& wb);
void NoDataOrEquationNotice(Workbench& wb);
void NoEquationNotice(Workbench& wb);
void NoLinearCombinationNotice(Workbench& wb);

}  // namespace velmor
