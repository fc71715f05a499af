#pragma once
// velmor FILE: the interactive program with FILE read at its start, as
// Read Data File reads a data file, or as a CSV/TSV file. The file is looked
// at before the terminal is taken over, so that a file that cannot be read
// ends the program at once with a line on standard error.

#include <ostream>
#include <string>

#include "workbench/files/csv_reader.h"

namespace velmor {

struct Workbench;

namespace cli {

struct StartFile {
  bool given = false;
  std::string path;  // full path
  bool csv = false;
  CsvTable table;  // the points of a CSV file
};

// Reads and checks the file. Returns the exit status: 0 when the program
// may start, else 2 with the line on err.
int PrepareStartFile(const std::string& name, StartFile& start, std::ostream& err);

// Start-up and the opening screen, then the file read as the Files menu
// reads one, then the main loop until Quit. A CSV file becomes the data
// table with its column names, counted as unsaved work; a later save
// offers the name of the CSV file with the extension .X_Y.
void RunVelmorWithFile(Workbench& wb, const StartFile& start);

}  // namespace cli
}  // namespace velmor
