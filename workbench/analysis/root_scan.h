#pragma once
// The root search of the ROOT SOLVING screen (root_search.h) with its
// warning when the scan finds more roots than it keeps.

#include "workbench/analysis/root_search.h"

namespace velmor {

struct Workbench;

// With `scan` set: scans [a, b] for sign changes of f(x) - y, fills `table`
// and `count` (more than 10 show a warning box and keep 10, the tenth
// holding the last one found), then refines the first bracket. With `scan`
// clear: refines the bracket [a, b] and leaves `count` alone. The refined
// point goes to `root`; without a sign change it closes in on one end.
void FindRoots(Workbench& wb, RootTable& table, bool scan, double y, double a, double b,
               double& root, int& count);

}  // namespace velmor
