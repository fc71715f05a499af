#pragma once
// The page the constants screen and the search screen of the user-defined
// fit share: a framed full screen with its title centred on row 1, the
// equation box on rows 3 to 8 (" Y =" and the user equation below it) and,
// on the curve-fitting path, the line naming the error criterion on row 9.

#include <string>

#include "workbench/state/workbench.h"

namespace velmor {

// True when the user equation is being put in from the Equations group of
// the main menu (no fit follows): its screens drop the criterion line and
// the step figures and offer only the constants.
bool EquationsGroupInput(const Workbench& wb);

void DrawUserFitPage(Workbench& wb, const std::string& title);

}  // namespace velmor
