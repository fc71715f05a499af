#include "workbench/files/read_data_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/directory_search.h"
#include "platform/system/dos_codes.h"
#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"
#include "workbench/equation/compile_messages_screen.h"
#include "workbench/files/choose_file.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_on_disk.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/data_file_scan.h"
#include "workbench/files/save_data_file.h"
#include "workbench/screen/file_notices.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

void FileNotice(Workbench& wb, const std::string& path, const std::string& line,
                const std::string& reason = "") {
  FileReadNotice(wb.ui, wb.SearchError, path, line, reason, NoticeSound::kWarble);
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
  return DataFileOnDisk(wb.CurrentDirectory + stem);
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
  DataFileScan scan(append);
  if (const int error = ScanDataFile(path, scan); error != 0) {
    // A directory, a device or a pipe is there, but is no data file.
    if (error == platform::file_refusal::kNotRegularFile) {
      FileNotice(wb, path, "NOT A DATA FILE", platform::SystemReasonText(error));
      return false;
    }
    // The line the chooser's last directory search gives, and why the file
    // itself cannot be read.
    FileNotice(wb, path, platform::DosErrorText(wb.SearchError), platform::SystemReasonText(error));
    return false;
  }
  if (scan.NotADataFile()) {
    FileNotice(wb, path, "NOT A DATA FILE");
    return false;
  }
  ReadProblem problem;
  ReadMessages messages;
  const bool whole = ReadDataLines(wb, scan.Lines(), append, scan.CutShort(), &problem, &messages);
  // Where the reader stands: one message a line.
  for (const CompileOutcome& outcome : messages) ShowCompileOutcome(wb.ui, outcome);
  if (!whole) TooLargeNotice(wb, append);
  // The messages of a number that did not read (the row holds 0 in its
  // place) or of a formula that did not compile stay in view until a key:
  // the next screen would wipe them unseen.
  if (problem.line > 0) wb.ui.HitKeyToContinue();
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
