#pragma once
// Which file on disk a data file's name stands for. The extension of a data
// file is told apart without regard to case (the chooser lists run.x_y as
// run), so the name run means the file run.x_y when that is the one there.

#include <string>

namespace velmor {

// stem is a path without the extension. Gives stem + ".X_Y" when that file
// exists or no data file of that stem does; otherwise stem followed by the
// extension as the existing file spells it.
std::string DataFileOnDisk(const std::string& stem);

}  // namespace velmor
