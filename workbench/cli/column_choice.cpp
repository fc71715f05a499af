/*
 * Turns the value of --columns into the X, Y and optional weight columns. ColumnsOption decides
 * whether the option applies to the file, then ParseColumnChoice checks its shape before writing,
 * so an absent or refused option leaves choice as it was.
 */
#include "workbench/cli/column_choice.h"

#include <vector>

#include "workbench/cli/arguments.h"
#include "workbench/files/data_file_name.h"

namespace velmor::cli {

bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem) {
  // One part exists from the start and each comma opens another, so "A,,B" gives three parts and
  // is refused for the empty one.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  bool empty = false;
  for (const std::string& part : parts) empty = empty || part.empty();
  if (parts.size() < 2 || parts.size() > 3 || empty) {
    problem = "--columns is X,Y or X,Y,W (names or numbers), not \"" + text + "\"";
    return false;
  }
  choice.x = parts[0];
  choice.y = parts[1];
  choice.weight = parts.size() > 2 ? parts[2] : "";
  return true;
}

bool ColumnsOption(const Arguments& args, const std::string& file, CsvColumnChoice& choice,
                   std::string& problem) {
  if (!args.Has("columns")) return true;
  if (HasDataExtension(file)) {
    problem = "--columns applies to CSV and TSV files";
    return false;
  }
  return ParseColumnChoice(args.Value("columns"), choice, problem);
}

}  // namespace velmor::cli
