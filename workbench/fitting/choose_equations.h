#pragma once
// The editor of the display curves: how many curves are drawn and which
// candidate row each one shows.

namespace velmor {

struct Workbench;

// Runs until "<esc> Exit" or Esc. A pointer set to 0, to a row above 60 or
// to text that is not a number drops that curve and those after it; the
// first curve always stays.
void ChooseEquations(Workbench& wb);

}  // namespace velmor
