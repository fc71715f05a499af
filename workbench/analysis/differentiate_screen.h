#pragma once
// The DIFFERENTIATE screen of the Math Options menu: the slope dy/dx of the
// active equation at a typed x.

namespace velmor {

struct Workbench;

// Runs until the user chooses "<esc> Exit" or presses Esc.
void DifferentiateScreen(Workbench& wb);

}  // namespace velmor
