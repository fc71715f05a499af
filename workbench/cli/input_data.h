#pragma once
// The data a command works on: a data file (".X_Y", read as Read Data File
// reads it, with its transposes, weights and independent column) or a CSV
// or TSV file (any other name), read into the workbench's data table.

#include <iosfwd>
#include <string>
#include <vector>

#include "workbench/files/csv_reader.h"
#include "workbench/files/data_file_scan.h"

namespace velmor {

struct Workbench;

namespace cli {

// The whole file, or false with a message ("cannot open: No such file or
// directory").
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& problem);

// Scans the data file (.X_Y) at path as Read Data File does, with the
// same decision of what a data file is. False, with problem said ("cannot
// open: reason", "not a data file (why)"), when it is none.
bool ScanDataFileInput(const std::string& path, DataFileScan& scan, std::string& problem);

// Puts the points into the data table: raw X and Y in columns 1 and 2,
// the weight in column 3, the header names (else "x data" and "y data") as
// the column names. The table makes room for every point.
void LoadCsvTable(Workbench& wb, const CsvTable& table);

// False, with the line of the first point too many and the problem, for
// more points than the interactive workbench's data table and its data
// files hold (kMaxPoints).
bool FitsTheDataTable(const CsvTable& table, int& line, std::string& problem);

// The CSV or TSV table in bytes, the contents of path. False, with error
// set to one line "PATH:LINE: what" (or "PATH: what"), when it is not
// valid. It may hold any number of points.
bool ReadCsvInput(const std::string& path, const std::string& bytes, const CsvColumnChoice& columns,
                  CsvTable& table, std::string& error);

// What a command read beside the points: which columns (said in the
// report's header) and how the points are weighted. With a sigma column
// each data row's sigma, in the order of the data table's rows, for the
// error bars of a plot.
struct InputColumns {
  std::string x;        // "column 1 (\"t\")", or the data file's column name
  std::string y;        // likewise
  std::string weights;  // how the points are weighted, in words
  bool sigma_known = false;
  std::vector<double> sigma;  // when sigma_known: one per data row
  // A numeric column the automatic choice left unread, for a note; empty
  // when there is none.
  std::string unread;
};

// The one line of the report's header naming the columns used.
std::string ColumnsText(const InputColumns& columns);

// Reads path into the workbench (replacing its data). False, with error
// set to one line "PATH:LINE: what" (or "PATH: what"), when the file cannot
// be read or is not valid. The column choice applies to CSV files, its
// unweighted flag to data files too (every weight 1).
bool ReadInputFile(Workbench& wb, const std::string& path, const CsvColumnChoice& columns,
                   std::string& error);
bool ReadInputFile(Workbench& wb, const std::string& path, const CsvColumnChoice& columns,
                   InputColumns& used, std::string& error);

// The note, when the automatic choice of columns left a numeric column
// unread: a third column is never taken as weights unasked.
void NoteUnreadColumn(const InputColumns& used, const std::string& file, std::ostream& err);

// Empty when both column names can be a data file's name lines and read
// back as names; otherwise the problem, naming file and the column, for a
// command that would write the data as a data file (.X_Y).
std::string NamesProblemForDataFile(const Workbench& wb, const std::string& file);

// A row the transposes of a data file cannot be computed on still becomes a
// working point, with the guarded replacement value; the interactive program
// shows it in the spreadsheet's transposed columns, a script is told on err.
void NoteTransposeMath(Workbench& wb, const std::string& file, std::ostream& err);

}  // namespace cli
}  // namespace velmor
