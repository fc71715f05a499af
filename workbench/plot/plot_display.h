#pragma once
// Showing the graphics screen while a plot is up. How to use it, from the
// plot's drawing step:
//
//   if (wb.Graphics.Start() != platform::kGraphicsOk) ...  // once a run
//   wb.Graphics.EnterGraphics();       // cleared, whole-screen viewport
//   wb.ui.GraphicsActive = true;
//   ... draw on wb.Graphics ...
//   ShowGraphicsScreen(wb);            // back on the text screen after it
//
// ShowGraphicsScreen puts the graphics screen in front of the user (it
// fills the terminal at 4:3 through the display connected to wb.Graphics),
// saves it to the picture file when one is set, waits for one key with the
// toolkit's key read (F10 prints the graphics screen and then counts as the
// key), redraws it when the terminal changes size meanwhile, and then
// returns to the text screen exactly as it was before: it calls
// wb.Graphics.LeaveGraphics() and clears wb.ui.GraphicsActive. The key is
// returned (Esc after F10).

#include "workbench/state/workbench.h"

namespace velmor {

int ShowGraphicsScreen(Workbench& wb);

}  // namespace velmor
