#pragma once
// The MINIMUM/MAXIMUM CALCULATION screen of the Math Options menu: the
// smallest and the largest value of the active equation over a range.

namespace velmor {

struct Workbench;

// Runs until the user chooses "<esc> Exit" or presses Esc.
void MinMaxScreen(Workbench& wb);

}  // namespace velmor
