#pragma once
// The EVALUATE EQUATION screen of the Math Options menu: y of the active
// equation for a typed x.

namespace velmor {

struct Workbench;

// Runs until the user chooses "<esc> Exit" or presses Esc.
void EvaluateScreen(Workbench& wb);

}  // namespace velmor
