/*
 * Runs the file menu, passing the workbench to the handler of the chosen entry. The menu's
 * position is kept in its own field, apart from those of the other menus, while MenuChoice is
 * shared with the data and equation menus.
 */
#include <array>

#include "workbench/core/group_menu.h"
#include "workbench/files/directory_change.h"
#include "workbench/files/read_data_file.h"
#include "workbench/files/save_data_file.h"
#include "workbench/screen/screen_print.h"

namespace velmor {
namespace {

// FormFeed takes the screen toolkit, not the workbench, so this wrapper gives it a menu handler's
// signature.
void FormFeedPrinter(Workbench& wb) {
  FormFeed(wb.ui);
}

}  // namespace

void FilesMenu(Workbench& wb) {
  static constexpr std::array<MenuItem, 6> kItems = {{
      {"Read Data File", false, Precheck::kNone, ReadDataFile},
      {"Save Data File", false, Precheck::kNone, SaveDataFileTask},
      {"Directory Change", false, Precheck::kNone, DirectoryChange},
      {"Form Feed Printer", false, Precheck::kNone, FormFeedPrinter},
      {"Options", false, Precheck::kNone, MiscellaneousOptions},
      {"Quit", false, Precheck::kNone, QuitVelmor},
  }};
  const GroupMenu menu{"File Options", kFrameDouble, kItems, false};
  RunGroupMenu(wb, menu, wb.MenuChoice, wb.Positions.Files);
}

}  // namespace velmor
