#include "workbench/files/read_data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/directory_search.h"
#include "platform/system/dos_codes.h"
#include "workbench/files/choose_file.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/save_data_file.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// A data file is small: 200 rows and a few dozen key lines. Anything far
// larger is not one.
constexpr std::streamsize kLargestFile = 4 << 20;

void FileNotice(Workbench& wb, const std::string& path, const std::string& line) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ui.MenuTitle = wb.SearchError != 0 ? "FILE ERROR" : KeepEnd("file = ", ScreenGlyphs(path), 70);
  ui.FillMenuLines({line});
  ui.ShowNotice(kFrameSolid, true);
  ui.Warble();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

void TooLargeNotice(Workbench& wb, bool append) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.FillMenuLines({append ? " .. file too large to be appended .. " : " .. file too large .. "});
  ui.ShowNotice(kFrameSolid, false);
  ui.Warble();
  ui.Pause();
  ui.FullScreen();
}

// The chosen entry's full name: the chooser gives it less its extension,
// which comes back as the entry spells it.
std::string ChosenPath(const Workbench& wb, const std::string& stem) {
  platform::DirectorySearch search;
  int error = search.FindFirst(wb.CurrentDirectory + "*.X_Y", platform::dos_attribute::kAllEntries);
  while (error == platform::dos_error::kNone) {
    const std::string& name = search.Entry().name;
    if (HasDataExtension(name) && WithoutDataExtension(name) == stem)
      return wb.CurrentDirectory + name;
    error = search.FindNext();
  }
  return wb.CurrentDirectory + stem + ".X_Y";
}

// Menu at the cursor; the chosen position, 0 for Esc.
int AskMenu(Workbench& wb, int column, int row, const char* title,
            const std::vector<std::string>& entries) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  ui.FillMenu(title, entries);
  int choice = 0;
  int position = 1;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  return position;
}

}  // namespace

bool ReadDataFileAt(Workbench& wb, const std::string& path, bool append) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int code = wb.SearchError != 0 ? wb.SearchError : platform::DosErrorOfErrno(errno);
    FileNotice(wb, path, platform::DosErrorText(code));
    return false;
  }
  std::string bytes(static_cast<std::size_t>(kLargestFile) + 1, '\0');
  in.read(bytes.data(), kLargestFile + 1);
  const std::streamsize got = in.gcount();
  if (in.bad() || (!in.eof() && !in)) {
    FileNotice(wb, path, "FILE NOT READABLE");
    return false;
  }
  bytes.resize(static_cast<std::size_t>(got));
  std::vector<std::string> lines;
  if (got > kLargestFile || !SplitDataFile(bytes, lines)) {
    FileNotice(wb, path, "NOT A DATA FILE");
    return false;
  }
  if (!ReadDataLines(wb, lines, append)) TooLargeNotice(wb, append);
  return true;
}

void ReadDataFile(Workbench& wb) {
  auto& ui = wb.ui;
  ui.TitledPage("CHOOSE DATA FILE");
  bool append = false;
  if (!wb.NoData) {
    const int position =
        AskMenu(wb, 30, 7, "Existing Data In Memory",
                {"Replace with new file", "Append new data", "<esc> Exit without any action"});
    if (position != 1 && position != 2) return;
    append = position == 2;
  }
  if (!wb.NoData && !append && wb.DataChanged) {
    const int position = AskMenu(wb, 38, 13, "Present Data Will Be LOST if not saved",
                                 {"Save Data Before Continuing", "Continue Without Saving"});
    if (position == 0) return;
    if (position == 1) {
      if (SaveDataFile(wb)) return;
      ui.TitledPage("CHOOSE DATA FILE");
    }
  }
  // The chooser's cascade starts on a clean page.
  ui.TitledPage("CHOOSE DATA FILE");
  std::string chosen;
  ChooseFile(wb, "*.X_Y", "CHOOSE DATA FILE", chosen);
  wb.LastFileName = chosen;
  if (chosen.empty()) return;
  wb.LastFileName = ChosenPath(wb, chosen);
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ReadDataFileAt(wb, wb.LastFileName, append);
}

}  // namespace velmor
