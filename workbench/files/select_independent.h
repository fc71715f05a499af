#pragma once
// The Data menu's "Select Independent": which data column is the independent
// variable. The columns keep their places; only the roles change.

namespace velmor {

struct Workbench;

// Lets the user pick the independent column by its name, reports the new
// roles and, when they swap, exchanges the X and Y axis label texts so each
// label stays with its data.
void SelectIndependentVariable(Workbench& wb);

}  // namespace velmor
