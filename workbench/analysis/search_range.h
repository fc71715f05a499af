#pragma once
// The X range the root and minimum/maximum screens start from.

namespace velmor {

struct Workbench;

// The range of the data when there are data (the working data are built
// afresh), otherwise the plot's user X range.
void SearchRange(Workbench& wb, double& lower, double& upper);

}  // namespace velmor
