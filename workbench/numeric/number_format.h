#pragma once
// The general number format and the menu value column setters.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// Fixed or scientific by the value's decimal order, at least 18 characters.
std::string NumberText(double x);
// The 15-column text the number printout writes.
std::string PrintNumberText(double x);
// Writes PrintNumberText(x) on the printer channel, without a line end.
// Returns the channel's status: 0 when it went out (a missing channel counts
// as a failure); a failure leaves the caller to end its printout.
int PrintNumber(Toolkit& ui, double x);
void SetMenuValueNumber(Toolkit& ui, int k, double x);
void SetMenuValueInteger(Toolkit& ui, int k, int n);

}  // namespace velmor
