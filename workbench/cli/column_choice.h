#pragma once
// The value of --columns: "X,Y" or "X,Y,W", each a column number or a
// header name.

#include <string>

#include "workbench/files/csv_reader.h"

namespace velmor::cli {

struct Arguments;

// False, with problem said, unless the text holds two or three non-empty
// names separated by commas.
bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem);

// The --columns option of a command that reads file: the workbench's own
// choice when the option is absent; false, with problem said, when it is
// given for a workbench data file or its value is malformed.
bool ColumnsOption(const Arguments& args, const std::string& file, CsvColumnChoice& choice,
                   std::string& problem);

}  // namespace velmor::cli
