#pragma once
// Numbers in the toolkit's menus and on its printer channel, in the general
// number format (number_format.h).

#include "workbench/screen/toolkit.h"

namespace velmor {

// Writes PrintNumberText(x) on the printer channel, without a line end.
// Returns the channel's status: 0 when it went out (a missing channel counts
// as a failure); a failure leaves the caller to end its printout.
int PrintNumber(Toolkit& ui, double x);
void SetMenuValueNumber(Toolkit& ui, int k, double x);
void SetMenuValueInteger(Toolkit& ui, int k, int n);

}  // namespace velmor
