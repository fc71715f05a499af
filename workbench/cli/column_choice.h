#pragma once
// The input options of a command that reads data: --columns X,Y[,W] (each a
// column number or a header name), --weights COL, --sigma COL (weights
// 1/sigma^2) and --unweighted.

#include <string>

#include "workbench/files/csv_reader.h"

namespace velmor::cli {

struct Arguments;

// False, with problem said, unless the text holds two or three non-empty
// names separated by commas.
bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem);

// The input options of a command that reads file: the automatic choice
// when none is given; false, with problem said, when a column option is
// given for a workbench data file, two options name the weights, or a
// value is malformed.
bool ColumnsOption(const Arguments& args, const std::string& file, CsvColumnChoice& choice,
                   std::string& problem);

}  // namespace velmor::cli
