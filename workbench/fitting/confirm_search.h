#pragma once
// The screen " The Above Equation Definitions Are Being Used ": what an
// exhaustive search is about to combine, with its checks (an empty list,
// more terms than usable terms, more terms than points) and the question
// whether the definition is right.

#include "workbench/fitting/search_file.h"

namespace velmor {

struct Workbench;
struct SearchPlan;
struct SearchProgress;

// Shows the plan and counts its equations; may send the user back to the
// search definition menu (after which the data are screened again), lower
// the term counts or end the search. Returns with wb.Search.SearchConfirmed
// and, when set, the progress screen drawn for the counts of `plan`.
void ConfirmSearchDefinition(Workbench& wb, SearchPlan& plan, SearchProgress& progress,
                             const SearchFileChooser& choose);

}  // namespace velmor
