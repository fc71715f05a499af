#pragma once
// The DEFINE EQUATION screen: shows the formula language, offers the present
// formula of the mode ('E' user equation, 'X' or 'Y' transpose), reads a new
// one, compiles it with its messages on the screen and stores it. A user
// equation then goes on to the constants screen. Returns with CompileError
// clear when a new program has been stored (and, for 'E', the constants
// screen was left to begin the fit), set otherwise. The result tells the two
// ways of failing apart: true when a new program was stored (even if the
// constants screen was then left), false when the formula did not compile
// and the old one stays.

#include "workbench/state/workbench.h"

namespace velmor {

bool DefineEquation(Workbench& wb, char mode);

}  // namespace velmor
