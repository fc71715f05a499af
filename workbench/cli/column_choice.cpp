#include "workbench/cli/column_choice.h"

#include <vector>

namespace velmor::cli {

bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem) {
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

}  // namespace velmor::cli
