#pragma once
// The current directory and file deletion, with the PC's error codes.

#include <optional>
#include <string>

namespace platform {

// The full path of the current directory with one '/' at its end ("/" for
// the root), or nothing when it cannot be had (it was removed, say).
std::optional<std::string> CurrentDirectoryPath();

// Deletes a file by name: 0, or 2 (no such file), 3 (no such directory on
// the way) or 5 (access denied; also for a directory).
int DeleteFileNamed(const std::string& name);

// Replaces a file's contents so that it is never lost: the text goes to a
// fresh file in the same directory, which is then renamed over the target
// (keeping the old file's permissions). False, with the target untouched and
// the temporary file gone, when anything fails.
bool ReplaceFileContents(const std::string& target, const std::string& text);

}  // namespace platform
