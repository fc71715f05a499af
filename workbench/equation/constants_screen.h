#pragma once
// The constants screen of the user-defined fit: entered after a user
// equation has been defined, it takes the starting values of the constants
// and the error criterion. Returns with CompileError clear when the user
// chose to begin the curve fit, set when the user left it.

#include "workbench/state/workbench.h"

namespace velmor {

void ConstantsScreen(Workbench& wb);

}  // namespace velmor
