#pragma once
// Equation search definition files (".ESD"): six lines of flags and counts
// that store the exhaustive search's settings, and the read and save
// dialogs of the search definition menu.

#include <functional>
#include <string>

#include "workbench/state/search_definition.h"

namespace velmor {

struct Workbench;

// The file chooser the read dialog lists files with: pattern ("*.ESD"),
// page title and the chosen name less its extension, empty for none. The
// program passes ChooseFile; tests pass their own.
using SearchFileChooser = std::function<void(Workbench& wb, const std::string& pattern,
                                             const std::string& page_title, std::string& result)>;

// The six lines of the file, each ended by CR LF.
std::string SearchFileText(const SearchDefinition& definition, bool percent_error);

// Reads the bytes of a file into definition and percent_error. Returns
// false, with both unchanged, when the bytes are not a search definition:
// fewer than six lines, a term count that is not a whole number, a line or
// file too long to be one. Term counts are brought into 1..9 with the
// maximum not below the minimum.
bool ParseSearchFile(const std::string& bytes, SearchDefinition& definition, bool& percent_error);

// Choose a file and read it into the workbench's search definition. Returns
// true when a definition was read.
bool ReadSearchDefinition(Workbench& wb, const SearchFileChooser& choose);

// Ask for a name and write the search definition.
void SaveSearchDefinition(Workbench& wb);

// The overwrite question and the writing of SearchFileName. Returns true
// when the save was abandoned; an old file is replaced only once the new
// one is written whole.
bool WriteSearchDefinition(Workbench& wb);

}  // namespace velmor
