#pragma once
// The screen that names the functions and transforms an exhaustive search
// leaves out because they cannot be computed on the present data.

namespace velmor {

struct Workbench;
struct SearchPlan;

// "Math Errors Occur With Present X,Y Data" with a box per group of bad
// items, the Warble and a key wait; nothing when no item is bad.
void ShowSearchDataErrors(Workbench& wb, const SearchPlan& plan);

}  // namespace velmor
