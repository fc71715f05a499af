/*
 * Turns a path into rows of the workbench's data table, by one of two routes picked from the file
 * name's extension. A data file is scanned and its lines read straight into the workbench, then
 * checked there; other input is read whole, parsed into a CsvTable and copied over once it has
 * parsed. Both routes report failure as false with a message, and describe the columns and weights
 * they used in an InputColumns. The steps can also be called singly, so a command may look at a
 * file before touching the workbench.
 */
#include "workbench/cli/input_data.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"
#include "workbench/cli/command_failure.h"
#include "workbench/equation/work_data.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/files/name_line.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// Far beyond a table of millions of points: anything larger is no input of
// this program.
constexpr std::size_t kLargestInput = std::size_t{1} << 30;

std::string Located(const std::string& path, int line, const std::string& what) {
  return line > 0 ? path + ":" + std::to_string(line) + ": " + what : path + ": " + what;
}

}  // namespace

bool FitsTheDataTable(const CsvTable& table, int& line, std::string& problem) {
  if (table.points.size() <= static_cast<std::size_t>(kMaxPoints)) return true;
  // The vector counts from 0, so index kMaxPoints is the first point over the limit: were the
  // limit 200, points[200] would be the 201st point. line and problem are left alone when the
  // table fits.
  line = table.points[kMaxPoints].line;
  problem = "more than " + std::to_string(kMaxPoints) + " points (the data table holds " +
            std::to_string(kMaxPoints) + ")";
  return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& problem) {
  platform::InputFile in;
  if (const int error = in.Open(path); error != 0) {
    problem = "cannot open: " + platform::SystemReasonText(error);
    return false;
  }
  bytes.clear();
  char chunk[1 << 16];
  while (true) {
    int error = 0;
    const std::size_t got = in.Read(chunk, sizeof chunk, error);
    // The error is tested before the count, so that a failed read that delivered nothing is not
    // taken for the end of the file. An empty file is a success with no bytes.
    if (error != 0) {
      problem = "cannot read: " + platform::SystemReasonText(error);
      return false;
    }
    if (got == 0) return true;
    bytes.append(chunk, got);
    // Checked after each append, so bytes passes the limit by at most one chunk before the read is
    // given up, and a file of exactly 1 GiB is still accepted. After a false return bytes may hold
    // the part read so far.
    if (bytes.size() > kLargestInput) {
      problem = "too large to be a data table (more than 1 GiB)";
      return false;
    }
  }
}

bool ScanDataFileInput(const std::string& path, DataFileScan& scan, std::string& problem) {
  bool opened = false;
  // opened tells a file that could not be opened from one that failed while being read; the error
  // number alone does not say which.
  if (const int error = ScanDataFile(path, scan, &opened); error != 0) {
    problem = (opened ? "cannot read: " : "cannot open: ") + platform::SystemReasonText(error);
    return false;
  }
  if (scan.NotADataFile()) {
    problem = "not a data file (" + scan.WhyNotADataFile() + ")";
    return false;
  }
  return true;
}

void LoadCsvTable(Workbench& wb, const CsvTable& table) {
  // The loop below indexes the columns directly, so the room must be made first. kMaxPoints is not
  // checked here: a caller bound by it asks FitsTheDataTable beforehand.
  MakeRoomForPoints(wb, static_cast<int>(table.points.size()));
  wb.PointCount = 0;
  for (const CsvPoint& point : table.points) {
    // Rows count from 1: PointCount is raised before it is used, so the first point lands in row 1
    // and the count ends equal to the number of points.
    const auto row = static_cast<std::size_t>(++wb.PointCount);
    wb.DataSet[kColumnX][row] = point.x;
    wb.DataSet[kColumnY][row] = point.y;
    wb.DataSet[kColumnWeight][row] = point.weight;
  }
  const auto name = [](const std::string& header, const char* otherwise) {
    // A header longer than kMaxText is cut to that length.
    return header.empty() ? std::string(otherwise) : header.substr(0, kMaxText);
  };
  wb.VariableName[1] = name(table.x_name, "x data");
  wb.VariableName[2] = name(table.y_name, "y data");
  wb.VariableCount = 2;
  wb.NoData = wb.PointCount == 0;
}

bool ReadCsvInput(const std::string& path, const std::string& bytes, const CsvColumnChoice& columns,
                  CsvTable& table, std::string& error) {
  CsvError csv_error;
  if (!ReadCsv(bytes, columns, table, csv_error)) {
    error = Located(path, csv_error.line, csv_error.message);
    return false;
  }
  return true;
}

std::string ColumnsText(const InputColumns& columns) {
  return "X " + columns.x + ", Y " + columns.y + "; " + columns.weights;
}

bool ReadInputFile(Workbench& wb, const std::string& path, const CsvColumnChoice& columns,
                   std::string& error) {
  InputColumns used;
  return ReadInputFile(wb, path, columns, used, error);
}

std::string NamesProblemForDataFile(const Workbench& wb, const std::string& file) {
  // Column 1 is tried first and the first bad name ends the search, so one call reports at most
  // one problem.
  for (int column = 1; column <= 2; ++column) {
    const std::string& name = wb.VariableName[static_cast<std::size_t>(column)];
    if (const std::string why = NameLineProblem(name); !why.empty())
      return file + ": the column name \"" + name +
             "\" cannot be a name line of a data file: " + why;
  }
  return "";
}

void NoteUnreadColumn(const InputColumns& used, const std::string& file, std::ostream& err) {
  if (used.unread.empty()) return;
  CommandNote(err, file + ": " + used.unread +
                       " is not read; --weights or --sigma names a column of weights or of "
                       "standard deviations");
}

// The routes differ in what a failure leaves behind. A data file's rows are already in wb when the
// later checks refuse them, so after false wb may hold rejected data; a CSV failure returns before
// LoadCsvTable and leaves wb as it was.
bool ReadInputFile(Workbench& wb, const std::string& path, const CsvColumnChoice& columns,
                   InputColumns& used, std::string& error) {
  used = InputColumns{};
  std::string bytes, problem;
  if (HasDataExtension(path)) {
    DataFileScan scan(false);
    if (!ScanDataFileInput(path, scan, problem)) {
      error = Located(path, 0, problem);
      return false;
    }
    ReadProblem read_problem;
    if (!ReadDataLines(wb, scan.Lines(), false, scan.CutShort(), &read_problem)) {
      error = Located(path, 0, "more than " + std::to_string(kMaxPoints) + " data rows");
      return false;
    }
    // The workbench reads such a number as 0 and keeps the formula before
    // one that does not compile; a fit would then be of data or an
    // equation the file does not hold.
    if (read_problem.line > 0) {
      error = Located(path, read_problem.line,
                      "\"" + read_problem.text +
                          (read_problem.formula ? "\" does not compile" : "\" is not a number"));
      return false;
    }
    if (wb.PointCount <= 0) {
      wb.NoData = true;
      error = Located(path, 0, "no data rows");
      return false;
    }
    // The workbench keeps a weight below 0 read from a file, but a fit with
    // one has a negative error sum and figures that mean nothing; the
    // spreadsheet and a CSV table take none.
    for (int row = 1; row <= wb.PointCount; ++row) {
      const double weight = wb.DataSet[kColumnWeight][static_cast<std::size_t>(row)];
      if (weight < 0.0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", weight);
        error = Located(path, 0,
                        "data row " + std::to_string(row) + ": the weight " + text +
                            " is below 0, which no weight may be");
        return false;
      }
    }
    const auto named = [&](int column) {
      return "\"" + wb.VariableName[static_cast<std::size_t>(column)] + "\"";
    };
    // Looked up through the variable numbers, not fixed at columns 1 and 2 as for a CSV table, so
    // the labels follow the data file's own choice of X and Y.
    used.x = named(wb.IndependentVar);
    used.y = named(wb.DependentVar);
    bool weighted = false;
    for (int row = 1; row <= wb.PointCount; ++row) {
      double& weight = wb.DataSet[kColumnWeight][static_cast<std::size_t>(row)];
      // Each weight is looked at before it is overwritten, so the text below can tell whether
      // anything was really ignored. Weights 1 and 4 with unweighted set both become 1 and are
      // reported as ignored; a file of all ones is reported as "every weight 1" with or without
      // the flag.
      weighted = weighted || weight != 1.0;
      if (columns.unweighted) weight = 1.0;
    }
    used.weights = !weighted            ? "every weight 1"
                   : columns.unweighted ? "the data file's weights ignored (--unweighted)"
                                        : "the data file's weights";
    return true;
  }
  if (!ReadWholeFile(path, bytes, problem)) {
    error = Located(path, 0, problem);
    return false;
  }
  CsvTable table;
  if (!ReadCsvInput(path, bytes, columns, table, error)) return false;
  LoadCsvTable(wb, table);
  used.x = CsvColumnLabel(table, table.x_column);
  used.y = CsvColumnLabel(table, table.y_column);
  // A sigma column is tested before a weight column and so decides the wording if both are set.
  // The sigmas are copied in the order LoadCsvTable stored the points, so sigma[0] belongs to data
  // row 1.
  if (table.sigma_column > 0) {
    used.weights = "weights 1/sigma^2, sigma from " + CsvColumnLabel(table, table.sigma_column);
    used.sigma_known = true;
    for (const CsvPoint& point : table.points) used.sigma.push_back(point.sigma);
  } else if (table.weight_column > 0) {
    used.weights = "weights from " + CsvColumnLabel(table, table.weight_column);
  } else {
    used.weights = columns.unweighted ? "every weight 1 (--unweighted)" : "every weight 1";
  }
  if (table.unread_numeric_column > 0)
    used.unread = CsvColumnLabel(table, table.unread_numeric_column);
  return true;
}

void NoteTransposeMath(Workbench& wb, const std::string& file, std::ostream& err) {
  // Cleared first so that an earlier error is not blamed on this file, and again at the end so
  // that the one noted here is not seen by later work.
  wb.MathErrorFlag = false;
  PrepareWorkData(wb, wb, wb, wb);
  if (wb.MathErrorFlag)
    CommandNote(err, file +
                         ": the transposes meet an illegal math operation at some rows; the "
                         "workbench's replacement values are used there");
  wb.MathErrorFlag = false;
}

}  // namespace velmor::cli
