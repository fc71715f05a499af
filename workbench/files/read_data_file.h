#pragma once
// The "Read Data File" command: replace or append, an offer to save changed
// data, the file chooser, and the reading of the chosen file.

#include <string>

namespace velmor {

struct Workbench;

void ReadDataFile(Workbench& wb);

// Reads the data file at path (replace or append) with the notices of a
// file that cannot be opened, is no text or holds too many rows. Returns
// true when the file was read.
bool ReadDataFileAt(Workbench& wb, const std::string& path, bool append);

}  // namespace velmor
