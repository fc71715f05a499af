#pragma once
// The Equations menu's "Display Equation" and "Print Equation".

namespace velmor {

struct Workbench;

// The active equation with its constants, " Active Equation " on the top
// row, until a key is pressed. Without an equation: "NO EQUATION DEFINED".
void DisplayEquation(Workbench& wb);

// The same screen, printed on the printer instead of waiting for a key.
void PrintEquation(Workbench& wb);

}  // namespace velmor
