#pragma once
// The user-defined non-linear fit: the pattern search over the constants of
// the user equation, on its search screen, until the user presses Esc.
// The working data set must be prepared and sorted first. Afterwards the
// user equation with the best constants found is the active equation.

#include "workbench/state/workbench.h"

namespace velmor {

// Ends at once with the FATAL ERROR notice when the equation uses no
// constant; warns (EXTREME CAUTION) and goes on when it has more constants
// than there are points; offers percent error when Y spans two decades.
void UserFit(Workbench& wb);

}  // namespace velmor
