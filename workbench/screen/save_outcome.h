#pragma once
// The box that ends a save, for every file the workbench saves: the file
// named as it is saved (its name on disk shown in screen glyphs, so a name
// outside ASCII shows as its characters, not as raw bytes), or that the save
// was abandoned, and the hint when a typed name carried an extension. It
// stands at row 16, column 23, and the screen pauses after it (twice when
// the save was abandoned).

#include <string>

#include "workbench/screen/toolkit.h"

namespace velmor {

// What one kind of file says in the box.
struct SaveOutcomeLook {
  FrameStyle frame = kFrameDouble;
  std::string abandoned;       // the line of an abandoned save
  std::string extension_hint;  // the line after a typed extension
  // The saved line: "file named NAME has been saved" with `pad` around it;
  // a line too long keeps the end of the name (keep_end) or is cut
  // visibly at its end.
  std::string pad;
  bool keep_end = false;
};

void ShowSaveOutcome(Toolkit& ui, const SaveOutcomeLook& look, bool abandoned, bool had_extension,
                     const std::string& disk_name);

}  // namespace velmor
