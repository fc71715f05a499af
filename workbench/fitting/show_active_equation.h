#pragma once
// The header many screens draw above their work: the active equation in a
// box on a reverse-coloured band and, below it, the box of its constants,
// the data column names, the transposes and the fit's quality figures.

namespace velmor {

struct Workbench;

// Clears the screen and draws the header; the constants box stands at
// column 70 (pushed left to fit), or at column 27 with constants_left.
// Returns false when nothing was drawn: a linear combination with an empty
// candidate table (after the "NO EQUATION DEFINED" notice) or whose row lies
// beyond the table. Leaves the whole screen as the window.
bool ShowActiveEquation(Workbench& wb, bool constants_left);

}  // namespace velmor
