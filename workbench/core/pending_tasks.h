#pragma once
// Menu tasks whose subsystems are not built yet. Each returns at once, so the
// whole menu tree can be walked; a task moves out of here into its own
// subsystem when that subsystem lands.

namespace velmor {

struct Workbench;

void ExhaustiveSearch(Workbench& wb);

}  // namespace velmor
