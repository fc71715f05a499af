#pragma once
// Printing what the screen shows on an Epson-compatible dot-matrix printer:
// the text screen as 25 lines of characters, the graphics screen as a bit
// image in bands eight pixel rows high. Every write's status is checked;
// any failure shows the printer error notice and ends the print.

#include "workbench/screen/toolkit.h"

namespace velmor {

// Codes 32..126 and 255 print as themselves, every other code as a blank.
int PrintableChar(int code);
// The printer's status without printing: true when it can take output.
bool PrinterReady(Toolkit& ui);
void PrintTextScreen(Toolkit& ui);
void PrintGraphicsScreen(Toolkit& ui);
// Sends a form feed; a failure shows the printer error notice.
void FormFeed(Toolkit& ui);

}  // namespace velmor
