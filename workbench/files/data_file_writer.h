#pragma once
// Writing a piece of work to a data file: the column names, the data rows
// and, unless only the data are exported, the plot settings, the display
// formats, the transposes and the active equation.

#include <string>

namespace velmor {

struct Workbench;

// The whole text of the data file for the present state, lines ended by
// CR LF; with DataOnlyExport the name lines and the rows only.
std::string DataFileText(const Workbench& wb);

// Writes SaveFileName. When the file exists the user is asked first. The
// text goes to a temporary file beside it that then takes the old file's
// place, so a failed write leaves the old file as it was; a failure shows
// the " --> ERROR WRITING TO FILE ... " notice. Returns true (abandoned)
// when nothing was written.
bool WriteDataFile(Workbench& wb);

}  // namespace velmor
