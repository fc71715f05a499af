#include "workbench/files/directory_change.h"

#include <string>

#include "platform/system/directory_search.h"
#include "platform/system/dos_codes.h"
#include "platform/system/file_services.h"
#include "workbench/screen/field_input.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {

void DirectoryChange(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FillMenuLines({"    Simply Hit Return", "To Choose Original Directory"});
  ui.ShowListBox(kFrameSingle);

  std::string typed;
  InputText(ui, kFrameSolid, 50, 20, 16, "Input Directory Path", typed);

  if (typed.empty()) {
    // The program never changes its own current directory, so this is the
    // one it was started in.
    if (const auto path = platform::CurrentDirectoryPath()) wb.CurrentDirectory = *path;
    return;
  }

  // Used as typed: neither upper-cased nor expanded, so a relative path
  // stays relative to the program's current directory.
  std::string path = DiskName(typed);
  if (path.back() != '/') path += '/';
  platform::DirectorySearch search;
  if (search.FindFirst(path + "*.*", platform::dos_attribute::kAllEntries) ==
      platform::dos_error::kNone) {
    wb.CurrentDirectory = path;
  } else {
    ui.Beep();
  }
}

}  // namespace velmor
