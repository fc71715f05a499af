#pragma once
// Reading the lines of a data file into the workbench: names, rows, the key
// lines of the plot settings, display formats and transposes, and the
// equation section. Lines are split by the equation tokenizer, so numbers
// and signs follow its rules.

#include <string>
#include <vector>

#include "workbench/files/data_file_keys.h"

namespace velmor {

struct Workbench;

// The lines of a data file's bytes: LF, CR LF or CR alone ends a line,
// Ctrl-Z (or the end) ends the file, and each line keeps its first 160
// characters. False when the bytes are not text (they hold a NUL byte).
bool SplitDataFile(const std::string& bytes, std::vector<std::string>& lines);

// The first thing of a file the reader could not take as written, and the
// 1-based line that held it (line 0 when there was none): a number of a
// data row that did not read (it counted as 0), or a transpose or user
// equation that did not compile (the one before it stays).
struct ReadProblem {
  int line = 0;
  std::string text;
  bool formula = false;  // else a number
};

// Reads the lines. Replace mode empties the data table first and
// interprets the key lines; append mode adds the rows only and takes the
// two name lines as the new names. Returns false when the file held more
// rows than the table: the rows and keys before the extra row are kept,
// the rest is not read. cut_short says that the lines are only the start
// of the file, taken as far as the table holds (DataFileScan). problem,
// when given, learns the first thing that could not be taken as written;
// messages, when given, the compiler's messages of the transposes and the
// user equation compiled and "Error in number" for each number of a row
// that did not read, in the order of the lines, for the screen to show.
// Nothing is shown.
bool ReadDataLines(Workbench& wb, const std::vector<std::string>& lines, bool append,
                   bool cut_short = false, ReadProblem* problem = nullptr,
                   ReadMessages* messages = nullptr);

// Appends the numbers of the tokenized LineBuffer as a new row: the first
// three are X, Y and weight (weight 1.0 when there are two); a number just
// after a "-" operator is negative. Nothing happens when the table is full.
// A number that does not read adds its message to messages and counts as
// 0; the text of the first such number is returned (empty when all read).
std::string AddDataRow(Workbench& wb, ReadMessages& messages);

}  // namespace velmor
