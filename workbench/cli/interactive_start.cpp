#include "workbench/cli/interactive_start.h"

#include <vector>

#include "workbench/cli/command_failure.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/input_data.h"
#include "workbench/core/banner.h"
#include "workbench/core/program.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/read_data_file.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

std::string FullPath(const std::string& name) {
  // Only a leading slash counts as absolute; other names are joined to the program directory.
  return !name.empty() && name.front() == '/' ? name : ProgramDirectory() + name;
}

// The name a table read from path is offered to Save Data File under: the
// path without its last extension, and any other dot of the file name made
// a "_", since the save dialog refuses a name that holds one (run.v2.csv
// is offered as run_v2).
std::string SaveNameOfTable(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::string name = path;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= start) name.erase(dot);
  for (std::size_t k = start; k < name.size(); ++k)
    if (name[k] == '.') name[k] = '_';
  return name;
}

}  // namespace

int PrepareStartFile(const std::string& name, StartFile& start, std::ostream& err) {
  start = StartFile{};
  std::string bytes, problem;
  if (HasDataExtension(name)) {
    // What Read Data File would call no data file is refused here.
    DataFileScan scan(false);
    if (!ScanDataFileInput(name, scan, problem)) return InputFailure(err, name + ": " + problem);
    start.given = true;
    start.path = FullPath(name);
    return kSuccess;
  }
  if (!ReadWholeFile(name, bytes, problem)) return InputFailure(err, name + ": " + problem);
  start.given = true;
  start.path = FullPath(name);
  start.csv = true;
  if (!ReadCsvInput(name, bytes, CsvColumnChoice{}, start.table, problem))
    return InputFailure(err, problem);
  // The interactive workbench holds its 200 points.
  int line = 0;
  if (!FitsTheDataTable(start.table, line, problem))
    return InputFailure(err, name + ":" + std::to_string(line) + ": " + problem);
  return kSuccess;
}

void RunVelmorWithFile(Workbench& wb, const StartFile& start) {
  StartWorkbench(wb);
  OpeningScreen(wb);
  if (start.given) {
    if (start.csv) {
      LoadCsvTable(wb, start.table);
      wb.LastFileName = SaveNameOfTable(start.path);
      wb.DataChanged = true;
    } else {
      wb.LastFileName = start.path;
      // As Read Data File does: what the read writes stands on a clean
      // screen, not at the opening screen's cursor.
      wb.ui.NormalColours();
      wb.ui.FullScreen();
      wb.ui.Screen().ClearWindow();
      ReadDataFileAt(wb, start.path, false);
    }
  }
  MainLoop(wb);
}

}  // namespace velmor::cli
