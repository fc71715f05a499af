#pragma once
// "Exhaustive Equation Search (of linear combinations)": every linear
// combination of MinTerms to MaxTerms distinct terms from the active
// functions and X transforms, in every active Y transform, fitted to the
// working data set; the best 60 stay in the candidate table.

#include "workbench/fitting/exhaustive_search_run.h"
#include "workbench/fitting/search_file.h"

namespace velmor {

struct Workbench;

// The search definition menu, the checks of the data and the definition,
// the search (RunExhaustiveSearch) with its progress screen (Esc ends the
// current number of terms), then the best equation becomes the active one
// and the plot is requested. choose lists the ".ESD" files for the definition menu. True
// when the search ran; when it was left before (the definition menu, the
// notices, the confirmation) the candidate table is as it was.
bool ExhaustiveSearch(Workbench& wb, const SearchFileChooser& choose, const SearchOptions& options);

}  // namespace velmor
