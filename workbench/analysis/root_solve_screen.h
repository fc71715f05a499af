#pragma once
// The ROOT SOLVING screen of the Math Options menu: every x in a range at
// which the active equation takes a typed value, shown one by one.

namespace velmor {

struct Workbench;

// Runs until the user chooses "<esc> Exit" or presses Esc at the menu; Esc
// while stepping through solutions only returns to the menu.
void RootSolvingScreen(Workbench& wb);

}  // namespace velmor
