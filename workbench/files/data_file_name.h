#pragma once
// How the names of data files are completed. Names are paths with "/" as
// the separator; a name that begins with "/" stands on its own, any other
// lies in the data directory.

#include <string>

namespace velmor {

// True when name ends in ".X_Y" in any mix of case.
bool HasDataExtension(const std::string& name);

// The name without a final ".X_Y" (any case).
std::string WithoutDataExtension(const std::string& name);

// The full name a save goes to: the directory put in front of a relative
// name and ".X_Y" appended. When that names the same file as last_full
// apart from the case of the extension, last_full's own spelling is kept,
// so Return saves over the file that was read. Empty when the name cannot
// be saved: no file name after the last "/", or a "." in it (then
// had_extension is set).
std::string CompleteSaveName(const std::string& name, const std::string& directory,
                             const std::string& last_full, bool& had_extension);

}  // namespace velmor
