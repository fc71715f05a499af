#include "workbench/files/csv_writer.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "workbench/state/data_table.h"

namespace velmor {

std::string CsvField(const std::string& text, char separator) {
  // The reader takes a tab outside quotes in the first line as the
  // separator, else a semicolon, else a comma: a name holding one that would
  // win over this separator is quoted too, so the text reads back.
  const std::string rivals = separator == ',' ? ";\t" : separator == ';' ? "\t" : "";
  const bool needs_quotes =
      text.find_first_of(std::string("\"\r\n") + separator + rivals) != std::string::npos ||
      (!text.empty() && (text.front() == '#' || text.front() == ' ' || text.front() == '\t' ||
                         text.back() == ' ' || text.back() == '\t'));
  if (!needs_quotes) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

std::string ShortestNumber(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

std::string CsvText(const DataTable& table, char separator) {
  const int count = std::min(table.PointCount, PointCapacity(table));
  bool weighted = false;
  for (int i = 1; i <= count; ++i)
    if (table.DataSet[kColumnWeight][static_cast<std::size_t>(i)] != 1.0) weighted = true;
  std::string text = CsvField(table.VariableName[1], separator) + separator +
                     CsvField(table.VariableName[2], separator);
  if (weighted) text += std::string(1, separator) + "weight";
  text += '\n';
  for (int i = 1; i <= count; ++i) {
    const auto row = static_cast<std::size_t>(i);
    text += ShortestNumber(table.DataSet[kColumnX][row]) + separator +
            ShortestNumber(table.DataSet[kColumnY][row]);
    if (weighted) text += separator + ShortestNumber(table.DataSet[kColumnWeight][row]);
    text += '\n';
  }
  return text;
}

}  // namespace velmor
