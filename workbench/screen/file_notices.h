#pragma once
// The notices of a file that cannot be read and of a save that failed. Both
// keep the lines the program has always shown and add the system's reason
// on a line of its own.

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// How a notice calls for attention: the two-tone error beep or the warble.
enum class NoticeSound { kBeep, kWarble };

// Titled "file = " + path, or "FILE ERROR" after a failed directory search
// (search_error not 0); the line, then reason when it is not empty. Waits
// for a key.
void FileReadNotice(Toolkit& ui, int search_error, const std::string& path, const std::string& line,
                    const std::string& reason, NoticeSound sound);

// Titled title, e.g. " --> ERROR WRITING TO FILE ... "; the line saying what
// was not saved, then reason when it is not empty. Waits for a key.
void FileWriteNotice(Toolkit& ui, const std::string& title, const std::string& not_saved,
                     const std::string& reason, NoticeSound sound);

}  // namespace velmor
