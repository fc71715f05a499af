#pragma once
// The data a command works on: a data file (".X_Y", read as Read Data File
// reads it, with its transposes, weights and independent column) or a CSV
// or TSV file (any other name), read into the workbench's data table.

#include <iosfwd>
#include <string>

#include "workbench/files/csv_reader.h"

namespace velmor {

struct Workbench;

namespace cli {

// The whole file, or false with a message ("cannot open: No such file or
// directory").
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& problem);

// Puts the points into the data table: raw X and Y in columns 1 and 2,
// the weight in column 3, the header names (else "x data" and "y data") as
// the column names. False, with the line of the first point too many and
// the problem, for more points than the table holds.
bool LoadCsvTable(Workbench& wb, const CsvTable& table, int& line, std::string& problem);

// The CSV or TSV table in bytes, the contents of path. False, with error
// set to one line "PATH:LINE: what" (or "PATH: what"), when it is not valid
// or holds more points than the data table.
bool ReadCsvInput(const std::string& path, const std::string& bytes, const CsvColumnChoice& columns,
                  CsvTable& table, std::string& error);

// Reads path into the workbench (replacing its data). False, with error
// set to one line "PATH:LINE: what" (or "PATH: what"), when the file cannot
// be read or is not valid. The column choice applies to CSV files only.
bool ReadInputFile(Workbench& wb, const std::string& path, const CsvColumnChoice& columns,
                   std::string& error);

// A row the transposes of a data file cannot be computed on still becomes a
// working point, with the guarded replacement value; the interactive program
// shows it in the spreadsheet's transposed columns, a script is told on err.
void NoteTransposeMath(Workbench& wb, const std::string& file, std::ostream& err);

}  // namespace cli
}  // namespace velmor
