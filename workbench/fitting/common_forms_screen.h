#pragma once
// "Fit to Common Equation Forms" on the screen: the criterion asked for, the
// progress screen while the forms are fitted, the notice at the end.

namespace velmor {

struct Workbench;

// Asks for the error criterion, fits every form to the working data set,
// ranks them into the candidate table and makes the best the active
// equation.
void FitCommonForms(Workbench& wb);

}  // namespace velmor
