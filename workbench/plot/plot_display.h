#pragma once
// Showing the graphics screen while a plot is up. How to use it, from the
// plot's drawing step:
//
//   const int code = wb.Graphics.Start();   // once a run; not kGraphicsOk:
//                                           // wb.Graphics.ResultText(code)
//   wb.Graphics.EnterGraphics();            // cleared, whole-screen viewport
//   wb.ui.GraphicsActive = true;
//   ... draw on wb.Graphics ...
//   ShowGraphicsScreen(wb);                 // back on the text screen after it
//
// ShowGraphicsScreen puts the graphics screen in front of the user (it
// fills the terminal at 4:3 through the display connected to wb.Graphics),
// saves it to the picture file when one is set, waits for one key with the
// toolkit's key read (F10 prints the graphics screen and then counts as the
// key Esc), draws the picture again when the terminal changes size
// meanwhile, and then returns to the text screen as it was before: it
// calls wb.Graphics.LeaveGraphics() and clears wb.ui.GraphicsActive. It
// returns the key read. A printer error notice raised by F10 leaves the
// graphics screen first (through wb.ui.LeaveGraphics), so the notice is
// seen on the text screen.
//
// At program start the display and the picture file are connected once
// (see ConnectPlotDisplay).

#include <string>

#include "platform/graphics/display.h"
#include "workbench/state/workbench.h"

namespace velmor {

int ShowGraphicsScreen(Workbench& wb);

// Saves the graphics screen as a PNG in its palette to the picture file,
// replacing any earlier file only once the new one is whole. Returns "" or
// what went wrong; without a picture file it does nothing.
std::string SaveGraphicsScreen(const Workbench& wb);

// Connects the display the plots are shown on and the picture file they are
// saved to. why_not: the start's message when display shows no pictures.
void ConnectPlotDisplay(Workbench& wb, platform::Display* display, std::string why_not,
                        std::string picture_file);

}  // namespace velmor
