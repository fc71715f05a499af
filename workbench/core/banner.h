#pragma once
// The opening and closing screens with the product name in block letters.

namespace velmor {

struct Workbench;

// Draws the block letters on rows 2..11 of the current window.
void DrawBlockLetters(Workbench& wb);
// The opening screen; waits for one key.
void OpeningScreen(Workbench& wb);
// The closing screen shown after Quit.
void ClosingScreen(Workbench& wb);

}  // namespace velmor
