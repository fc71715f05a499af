#pragma once
// The DEFINE EQUATION screen: shows the formula language, offers the present
// formula of the mode (the user equation or a transpose), reads a new
// one, compiles it with its messages on the screen and stores it. A user
// equation then goes on to the constants screen. Returns with CompileError
// clear when a new program has been stored (and, for the user equation, the constants
// screen was left to begin the fit), set otherwise. The result tells the two
// ways of failing apart: true when a new program was stored (even if the
// constants screen was then left), false when the formula did not compile
// and the old one stays.

#include "workbench/equation/formula_mode.h"
#include "workbench/state/workbench.h"

namespace velmor {

bool DefineEquation(Workbench& wb, FormulaMode mode);

}  // namespace velmor
