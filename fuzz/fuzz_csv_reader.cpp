// CSV and TSV files come from anywhere: whatever the bytes and the column
// choice, the reader either gives points taken from real lines of the text,
// with finite numbers, or an error naming a line of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/files/csv_reader.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 50000) return 0;
  // The first byte picks a column choice.
  velmor::CsvColumnChoice choice;
  switch (data[0] % 6) {
    case 1:
      choice = {"2", "1", "", "", false};
      break;
    case 2:
      choice = {"x", "y", "w", "", false};
      break;
    case 3:
      choice = {"1", "3", "2", "", false};
      break;
    case 4:
      choice = {"", "", "", "3", false};
      break;
    case 5:
      choice = {"", "", "3", "", true};
      break;
    default:
      break;
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t lines = 1;
  for (const char c : text)
    if (c == '\n' || c == '\r') ++lines;

  velmor::CsvTable table;
  velmor::CsvError error;
  if (velmor::ReadCsv(text, choice, table, error)) {
    Check(!table.points.empty());
    Check(table.x_column >= 1 && table.y_column >= 1 && table.weight_column >= 0);
    int previous = 0;
    for (const auto& point : table.points) {
      Check(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.weight));
      Check(point.weight >= 0.0 && (table.sigma_column == 0 || point.weight > 0.0));
      Check(point.line > previous && static_cast<std::size_t>(point.line) <= lines);
      previous = point.line;
    }
  } else {
    Check(!error.message.empty());
    Check(error.line >= 0 && static_cast<std::size_t>(error.line) <= lines);
  }
  return 0;
}
