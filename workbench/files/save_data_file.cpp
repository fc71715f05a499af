#include "workbench/files/save_data_file.h"

#include <algorithm>
#include <string>

#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_on_disk.h"
#include "workbench/files/data_file_writer.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/field_input.h"
#include "workbench/screen/save_outcome.h"
#include "workbench/screen/screen_names.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

void LastFileBox(Workbench& wb) {
  auto& ui = wb.ui;
  const std::string name = ScreenGlyphs(wb.LastFileName);
  const int lead = std::clamp((35 - static_cast<int>(name.size())) / 2, 0, 18);
  ui.MenuText[1] = "     Last File Accessed Was Named:";
  ui.MenuText[2] =
      CutVisibly(std::string(static_cast<std::size_t>(lead), ' ') + name, kMenuLineWidth);
  ui.MenuText[3] = "(hit Return to save with same name)";
  ui.MenuCount = 3;
  ui.FullScreen();
  ui.Screen().GotoXY(19, 1);
  ui.ShowListBox(kFrameDouble);
  ui.FullScreen();
}

void OutcomeBox(Workbench& wb, bool abandoned, bool had_extension) {
  SaveOutcomeLook look;
  look.frame = kFrameDouble;
  look.abandoned = " FILE SAVE HAS BEEN ABANDONED ";
  look.extension_hint = " (do not specify file extension) ";
  look.pad = " ";
  ShowSaveOutcome(wb.ui, look, abandoned, had_extension, wb.SaveFileName);
}

}  // namespace

bool SaveDataFile(Workbench& wb) {
  auto& ui = wb.ui;
  ui.TitledPage("SAVING DATA FILE");
  if (wb.NoData && wb.NoEquation) {
    NoDataNotice(wb);
    return true;
  }
  const std::string last_full = wb.LastFileName;
  wb.LastFileName = WithoutDataExtension(wb.LastFileName);
  if (!wb.LastFileName.empty()) LastFileBox(wb);

  std::string answer;
  InputText(ui, kFrameDouble, 30, 8, 10, "Input name of save file", answer);
  ui.FullScreen();
  answer = TypedFileName(answer);
  wb.SaveFileName = answer.empty() ? wb.LastFileName : DiskName(answer);

  bool abandoned = false;
  bool had_extension = false;
  // The last name already holds the directory it was read from or saved
  // to; only a typed name lies in the data directory.
  const std::string completed = CompleteSaveName(
      wb.SaveFileName, answer.empty() ? "" : wb.CurrentDirectory, last_full, had_extension);
  if (completed.empty()) {
    abandoned = true;
  } else {
    // The status box keeps the last name without its extension, so the
    // extension comes back from the disk: Return after reading run.x_y
    // saves over run.x_y, not beside it as run.X_Y.
    // (A name that already kept the spelling of the file read stays as is.)
    const bool exact = completed.ends_with(".X_Y");
    wb.SaveFileName = exact ? DataFileOnDisk(WithoutDataExtension(completed)) : completed;
    abandoned = WriteDataFile(wb);
    wb.LastFileName = wb.SaveFileName;
  }
  OutcomeBox(wb, abandoned, had_extension);
  if (!abandoned) wb.DataChanged = false;
  return abandoned;
}

void SaveDataFileTask(Workbench& wb) {
  SaveDataFile(wb);
}

}  // namespace velmor
