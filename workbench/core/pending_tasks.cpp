/*
 * Gives the menu task declared in the header an empty body that returns at once.
 */
#include "workbench/core/pending_tasks.h"

#include "workbench/state/workbench.h"

namespace velmor {

void ExhaustiveSearch(Workbench&) {}

}  // namespace velmor
