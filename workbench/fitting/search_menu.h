#pragma once
// The search definition menu: the screen on which the user sees and edits
// which functions and transforms the exhaustive search combines, the
// number of terms and the error criterion, reads a definition from a file
// and, on leaving after a change, may save it.

#include "workbench/fitting/search_file.h"

namespace velmor {

struct Workbench;

// Runs the screen. On return wb.Search.SearchConfirmed is set when the user
// chose "Begin Curve Fit" and clear otherwise; the definition keeps its
// changes either way. choose lists the ".ESD" files for the read entry.
void EditSearchDefinition(Workbench& wb, const SearchFileChooser& choose);

}  // namespace velmor
