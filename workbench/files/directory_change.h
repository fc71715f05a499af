#pragma once
// The Files menu's "Directory Change": the directory in which data and search
// files are listed, read and saved.

namespace velmor {

struct Workbench;

// Asks for a directory path. An empty answer goes back to the program's own
// current directory; a typed path is taken when a search finds any entry in
// it (so an existing empty directory qualifies) and refused with the error
// beep otherwise.
void DirectoryChange(Workbench& wb);

}  // namespace velmor
