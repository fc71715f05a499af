#pragma once
// The data printout: the data table as plain text lines on the printer, with
// the weights when they are not all 1.0 and the transposed values when a
// data transpose is in use.

namespace velmor {

struct Workbench;

// Prints the data table; returns at once when there are no data. A printer
// that is not ready, a write that fails or a job the printer rejects shows
// the printer error notice and ends the printout there.
void PrintData(Workbench& wb);

}  // namespace velmor
