#pragma once
// The constants screen of the user-defined fit, entered after a user
// equation has compiled: the equation, the constants with their present
// values and a menu to type a starting value for each used constant. On the
// curve-fitting path it also switches the error criterion and begins the
// fit; from the Equations group it only sets the constants. Returns with
// CompileError clear when the user chose "B) Begin Curvefit", set when the
// user left it (Esc or "<esc> Exit").

#include "workbench/state/workbench.h"

namespace velmor {

void ConstantsScreen(Workbench& wb);

}  // namespace velmor
