#pragma once
// The question a save asks before it replaces a file that exists.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// "File already exists": "Overwrite <name>" / "Abandon save procedure",
// opening on the second; true when the first is chosen.
bool ConfirmOverwrite(Toolkit& ui, const std::string& path);

}  // namespace velmor
