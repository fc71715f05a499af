#pragma once
// Writing the data table as CSV or TSV text for spreadsheets and scripts: a
// header row of the two column names (and "weight"), then one row per point
// with the raw X data, Y data and, when any weight differs from 1, the
// weight. Numbers are written in their shortest form that reads back to the
// same double.

#include <string>

namespace velmor {

struct DataTable;

// A field as the text needs it: in double quotes (inner quotes doubled) when
// it holds the separator, a separator the reader would prefer to it (a tab
// before a semicolon before a comma), a quote, a line end, a "#" at its
// start or blanks at either end.
std::string CsvField(const std::string& text, char separator);

// The shortest decimal text of x that reads back as x.
std::string ShortestNumber(double x);

// The table, lines ended by LF.
std::string CsvText(const DataTable& table, char separator);

}  // namespace velmor
