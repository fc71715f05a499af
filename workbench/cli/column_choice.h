#pragma once
// The value of --columns: "X,Y" or "X,Y,W", each a column number or a
// header name.

#include <string>

#include "workbench/files/csv_reader.h"

namespace velmor::cli {

// False, with problem said, unless the text holds two or three non-empty
// names separated by commas.
bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem);

}  // namespace velmor::cli
