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
  return !name.empty() && name.front() == '/' ? name : ProgramDirectory() + name;
}

// The path without its last extension, when the file name has one.
std::string WithoutExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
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
      wb.LastFileName = WithoutExtension(start.path);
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
