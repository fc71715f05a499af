#pragma once
// velmor from start to Quit on a given console.

namespace velmor {

struct Workbench;

// The start of every subsystem's state and the compilation of the default
// transposes.
void StartWorkbench(Workbench& wb);
// The main loop: one pass per task, until Quit.
void MainLoop(Workbench& wb);
// Start-up, the opening screen, then the main loop until Quit.
void RunVelmor(Workbench& wb);

// The two boxes below the bar menu.
void HowToUseBox(Workbench& wb);
void StatusBox(Workbench& wb);

}  // namespace velmor
