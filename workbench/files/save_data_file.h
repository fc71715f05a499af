#pragma once
// The save dialog of "Save Data File" and "Save Data Only (123 Export)".

namespace velmor {

struct Workbench;

// Asks for the name (Return keeps the last file's), completes it with the
// directory and ".X_Y" and writes it. Returns true (abandoned) when nothing
// was written.
bool SaveDataFile(Workbench& wb);

// The same as a menu task.
void SaveDataFileTask(Workbench& wb);

}  // namespace velmor
