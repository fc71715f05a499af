#pragma once
// The INTEGRATION OF EQUATION screen of the Math Options menu.

namespace velmor {

struct Workbench;

// Lets the user set the X limits, the number of Simpson panels and whether
// the result is plotted, then integrates the active equation once and shows
// the integral. With "Plot Results" on, the integral and its limits go to
// NetArea, IntegrationLow and IntegrationHigh, IntegrationDone is set so the
// main loop shows the plot, and the plot's axes become linear.
void IntegrationScreen(Workbench& wb);

}  // namespace velmor
