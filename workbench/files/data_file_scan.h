#pragma once
// Taking the lines of a data file from its bytes as they are read, only as
// far as the reader will use them: a file of a million rows is read up to
// the row after the 200th, which already stops the reader. Memory stays
// within a fixed bound whatever the file holds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/text_lines.h"
#include "workbench/state/parser_state.h"

namespace velmor {

class DataFileScan {
 public:
  // More lines than this, or more bytes, without the rows that fill the
  // table: no data file (one holds about 250 lines of at most 160
  // characters).
  static constexpr std::size_t kMostLines = 20000;
  static constexpr std::size_t kMostBytes = 4u << 20;

  // append: the reader's mode, which decides the lines it counts as rows.
  explicit DataFileScan(bool append);

  // The next bytes of the file. False once no more are wanted: the lines
  // now hold a row more than the table takes, or the file is no data file.
  bool Feed(std::string_view piece);
  // The end of the file was reached (a Ctrl-Z in the bytes fed is an end
  // too, and needs no call).
  void Finish();

  // The bytes are no text (a NUL before the end) or too much of nothing
  // for a data file.
  bool NotADataFile() const { return splitter_.HeldNul() || too_long_; }
  // Why, in words ("it holds a NUL byte"), when NotADataFile.
  std::string WhyNotADataFile() const;
  // The scan stopped before the end of the file.
  bool CutShort() const { return cut_short_; }
  // The lines, each of at most 160 characters.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void Count(std::size_t first_new);

  bool append_;
  platform::TextLineSplitter splitter_;
  std::vector<std::string> lines_;
  ParserState parser_;  // for telling rows from other lines
  std::size_t bytes_ = 0;
  int rows_ = 0;
  bool too_long_ = false;
  bool cut_short_ = false;
  bool finished_ = false;
};

// Reads the file at path into scan, as far as the scan wants: the one
// decision of what a data file is, for the interactive reader and the
// command line alike. 0, or why the file cannot be read (an errno value,
// or file_refusal::kNotRegularFile for a directory, a device, a pipe);
// opened says whether the failure came after the file was open.
int ScanDataFile(const std::string& path, DataFileScan& scan, bool* opened = nullptr);

}  // namespace velmor
