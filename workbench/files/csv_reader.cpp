/*
 * Turns delimited text into points with X, Y and a weight. ReadCsv cuts the text into lines, takes
 * the separator and the header from the first line that is neither blank nor a comment, and
 * settles the columns on the first data row, since the automatic choice looks at that row's
 * numbers. Each data row is then split by SplitCsvLine and its chosen fields go through
 * FieldNumber to ParseCsvNumber. The first failure ends the read with a message and, where one
 * line is to blame, that line's number. The helpers keep no state between calls; what one row
 * leaves for the next is in the table and in ReadCsv's locals.
 */
#include "workbench/files/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace velmor {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// ParseCsvNumber passes '\0' as the separator: no blank equals it, so tabs are then trimmed as
// well.
std::string_view Trimmed(std::string_view s, char separator) {
  // A tab that separates fields is no blank around one.
  const auto blank = [separator](char c) { return IsBlank(c) && c != separator; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The lines of the text: LF, CR LF or a lone CR ends a line.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, so they are valid only as long as its characters are. Blank lines
  // stay in the list, because ReadCsv derives line numbers from the index.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line and
    // shift every later line number.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without a line end still counts, while a text ending in LF gets no empty line
  // after it: "a\nb" and "a\nb\n" both give two lines.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool Skipped(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  // The blank test comes first, so line[i] is read only when i is inside the line. A "#" counts
  // after leading blanks too, but not inside a quoted first field, where the first character is
  // the quote.
  return i == line.size() || line[i] == '#';
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// The 1-based column a choice names, or 0 with the error said.
int ResolveColumn(const std::string& wanted, const CsvTable& table, CsvError& error) {
  // Digits alone are always a column number, so a header named "2020" can be chosen only by its
  // position.
  if (AllDigits(wanted)) {
    // More than four digits becomes 0, which also keeps std::stoi from overflowing: "0" and
    // "12345" are both refused, "007" is column 7. A number past the end of a row passes here and
    // is caught by FieldNumber.
    const int column = wanted.size() > 4 ? 0 : std::stoi(wanted);
    if (column < 1) error.message = "column " + wanted + " does not exist";
    return column;
  }
  if (!table.has_header) {
    error.message = "no header row to find the column named " + Quoted(wanted) + " in";
    return 0;
  }
  // The match is exact, including case, and the first of several equal names wins.
  for (std::size_t k = 0; k < table.header.size(); ++k)
    if (table.header[k] == wanted) return static_cast<int>(k + 1);
  error.message = "no column named " + Quoted(wanted) + " in the header row";
  return 0;
}

// The quoted field at line[i] (i at the opening quote); i ends after the
// closing quote. False when it is not closed.
bool QuotedField(std::string_view line, std::size_t& i, std::string& field) {
  ++i;
  while (i < line.size()) {
    if (line[i] == '"') {
      // A doubled quote stands for one and does not close the field: "a""b" in quotes reads as
      // a"b.
      if (i + 1 < line.size() && line[i + 1] == '"') {
        field.push_back('"');
        i += 2;
        continue;
      }
      ++i;
      return true;
    }
    field.push_back(line[i++]);
  }
  return false;
}

// Fields separated by runs of blanks; blanks at either end separate nothing.
bool SplitBlankSeparated(std::string_view line, std::vector<std::string>& fields,
                         std::string& problem) {
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && IsBlank(line[i])) ++i;
    // Tested after the blanks are skipped, so trailing blanks add no empty field. In this mode a
    // field can be empty only when written as a pair of quotes.
    if (i >= n) return true;
    std::string field;
    if (line[i] == '"') {
      if (!QuotedField(line, i, field)) {
        problem = "a quoted field is not closed";
        return false;
      }
      // A closing quote must be followed by a blank or the line end; otherwise "a"b would silently
      // become two fields.
      if (i < n && !IsBlank(line[i])) {
        problem = "text after the closing quote of a field";
        return false;
      }
    } else {
      while (i < n && !IsBlank(line[i])) field.push_back(line[i++]);
    }
    fields.push_back(field);
  }
}

}  // namespace

// The column must be at least 1, since column - 1 indexes the header. A column beyond the header,
// or one with an empty name, gets the number alone.
std::string CsvColumnLabel(const CsvTable& table, int column) {
  std::string label = "column " + std::to_string(column);
  if (table.has_header && column <= static_cast<int>(table.header.size()) &&
      !table.header[static_cast<std::size_t>(column - 1)].empty())
    label += " (" + Quoted(table.header[static_cast<std::size_t>(column - 1)]) + ")";
  return label;
}

namespace {

std::string ColumnLabel(const CsvTable& table, int column) {
  return CsvColumnLabel(table, column);
}

// The number in the field of a column, or false with the error said.
bool FieldNumber(const std::vector<std::string>& fields, int column, const CsvTable& table,
                 int line, double& value, CsvError& error) {
  // Set before the checks, so the line is already in place for the messages ReadCsv writes itself
  // after a number was read but found out of range.
  error.line = line;
  // Rows may differ in length, so each one is checked before it is indexed. A row "1,2" asked for
  // column 3 is an error, not a 0.
  if (column > static_cast<int>(fields.size())) {
    error.message = "the row has " + std::to_string(fields.size()) + " field" +
                    (fields.size() == 1 ? "" : "s") + ", no " + ColumnLabel(table, column);
    return false;
  }
  const std::string& field = fields[static_cast<std::size_t>(column - 1)];
  if (field.empty()) {
    error.message = ColumnLabel(table, column) + " is empty";
    return false;
  }
  if (!ParseCsvNumber(field, value)) {
    error.message = ColumnLabel(table, column) + ": " + Quoted(field) + " is not a number";
    return false;
  }
  return true;
}

}  // namespace

bool SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& fields,
                  std::string& problem) {
  fields.clear();
  // Blank-separated text needs its own splitter: there a run of blanks is one separator, while
  // here two commas in a row enclose an empty field.
  if (separator == ' ') return SplitBlankSeparated(line, fields, problem);
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && IsBlank(line[i]) && line[i] != separator) ++i;
    std::string field;
    if (i < n && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
      if (!closed) {
        problem = "a quoted field is not closed";
        return false;
      }
      while (i < n && IsBlank(line[i]) && line[i] != separator) ++i;
      if (i < n && line[i] != separator) {
        problem = "text after the closing quote of a field";
        return false;
      }
      fields.push_back(field);
    } else {
      // A quote opens a quoted field only as its first character; further in, it is ordinary text.
      const std::size_t start = i;
      while (i < n && line[i] != separator) ++i;
      fields.emplace_back(Trimmed(line.substr(start, i - start), separator));
    }
    // Tested after the field is stored, so a separator at the end of the line leaves an empty last
    // field: "1,2," gives three fields, and an empty line gives one empty field.
    if (i >= n) return true;
    ++i;  // the separator
  }
}

// Leaves value untouched when it returns false. The sign is taken off by hand because
// std::from_chars accepts no leading "+".
bool ParseCsvNumber(std::string_view field, double& value) {
  std::string_view s = Trimmed(field, '\0');
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // The shape: digits, at most one point, at least one digit, then an
  // optional exponent with its own digits.
  std::size_t i = 0, digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Rejects "", "." and "-", and also "inf" and "nan", which std::from_chars would accept. "5."
  // and ".5" pass with one digit each.
  if (digits == 0) return false;
  if (i < s.size()) {
    if (s[i] != 'e' && s[i] != 'E') return false;
    // An exponent needs at least one digit of its own, so "1e" and "1e+" fail while "1e-3" passes.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j == s.size() || !std::all_of(s.begin() + static_cast<std::ptrdiff_t>(j), s.end(), IsDigit))
      return false;
  }
  double magnitude = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
  if (!std::isfinite(magnitude)) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

char DetectCsvSeparator(std::string_view line) {
  bool quoted = false, semicolon = false;
  for (const char c : line) {
    // A doubled quote flips the flag twice, so it leaves the state as it was.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // A tab decides at once, but a semicolon is only remembered, because a tab may still follow:
    // "a;b" then a tab gives the tab.
    if (c == '\t') return '\t';
    if (c == ';') semicolon = true;
  }
  return semicolon ? ';' : ',';
}

bool IsBlankSeparated(std::string_view text) {
  for (const std::string_view line : Lines(text)) {
    if (Skipped(line)) continue;
    // Starts afresh on each line, so an unclosed quote cannot hide the separators of later lines.
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') quoted = !quoted;
      if (!quoted && (c == ',' || c == ';' || c == '\t')) return false;
    }
  }
  return true;
}

bool ReadCsv(std::string_view text, const CsvColumnChoice& choice, CsvTable& table,
             CsvError& error) {
  // Clears whatever an earlier call left. When the read fails later, the table may still hold the
  // points of the rows before the error, so use it only after true.
  table = CsvTable{};
  error = CsvError{};
  if (text.find('\0') != std::string_view::npos) {
    error.message = "not a text file (it holds a NUL byte)";
    return false;
  }
  // Left in place, the mark would make the first field no number, and a first row of data would be
  // taken for a header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte order mark
  const std::vector<std::string_view> lines = Lines(text);

  std::vector<std::string> fields;
  std::string problem;
  // Judged over the whole text: a single comma, semicolon or tab outside quotes in any data line
  // rules out blanks as the separator.
  const bool blank_separated = IsBlankSeparated(text);
  bool first = true;
  bool columns_known = false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int line = static_cast<int>(k + 1);
    if (Skipped(lines[k])) continue;
    // The separator is fixed here for all later lines, whatever they hold.
    if (first) table.separator = blank_separated ? ' ' : DetectCsvSeparator(lines[k]);
    if (!SplitCsvLine(lines[k], table.separator, fields, problem)) {
      error.line = line;
      error.message = problem;
      return false;
    }
    if (first) {
      first = false;
      // A header row is one with a field that is not a number.
      double ignored = 0.0;
      // An empty field says nothing either way: "1,,3" is data, "x,,3" is a header.
      for (const std::string& field : fields)
        if (!field.empty() && !ParseCsvNumber(field, ignored)) table.has_header = true;
      if (table.has_header) {
        table.header = fields;
        continue;
      }
    }
    if (!columns_known) {
      columns_known = true;
      // With only one of the two given, the other falls back to a fixed position, column 1 for X
      // or 2 for Y, not to a search for numbers.
      if (!choice.x.empty() || !choice.y.empty()) {
        error.line = 0;
        table.x_column = ResolveColumn(choice.x.empty() ? "1" : choice.x, table, error);
        if (table.x_column == 0) return false;
        table.y_column = ResolveColumn(choice.y.empty() ? "2" : choice.y, table, error);
        if (table.y_column == 0) return false;
      } else {
        // The numeric columns of the first data row.
        std::vector<int> numeric;
        double ignored = 0.0;
        // Looks for a third numeric column only to report it. A data row "A,1.5,2,0.1" gives X
        // from column 2, Y from 3 and column 4 as unread.
        for (std::size_t c = 0; c < fields.size() && numeric.size() < 3; ++c)
          if (ParseCsvNumber(fields[c], ignored)) numeric.push_back(static_cast<int>(c + 1));
        if (numeric.size() < 2) {
          error.line = line;
          error.message = "fewer than two numeric columns in the first data row";
          return false;
        }
        table.x_column = numeric[0];
        table.y_column = numeric[1];
        table.unread_numeric_column = numeric.size() > 2 ? numeric[2] : 0;
      }
      // A weight only from a column named for it: an x, y, sigma file read
      // with sigma as the weight would be weighted the wrong way round.
      if (!choice.unweighted && !choice.weight.empty()) {
        error.line = 0;
        table.weight_column = ResolveColumn(choice.weight, table, error);
        if (table.weight_column == 0) return false;
      }
      if (!choice.unweighted && !choice.sigma.empty()) {
        error.line = 0;
        table.sigma_column = ResolveColumn(choice.sigma, table, error);
        if (table.sigma_column == 0) return false;
      }
      // A column taken for the weight or sigma is not unread after all, so the note is dropped.
      if (table.unread_numeric_column == table.weight_column ||
          table.unread_numeric_column == table.sigma_column)
        table.unread_numeric_column = 0;
      // Gives an empty name for column 0, which means no such column, and for one beyond the
      // header.
      const auto name = [&](int column) {
        return table.has_header && column >= 1 && column <= static_cast<int>(table.header.size())
                   ? table.header[static_cast<std::size_t>(column - 1)]
                   : std::string();
      };
      table.x_name = name(table.x_column);
      table.y_name = name(table.y_column);
      table.weight_name = name(table.weight_column);
      table.sigma_name = name(table.sigma_column);
    }
    CsvPoint point;
    point.line = line;
    if (!FieldNumber(fields, table.x_column, table, line, point.x, error)) return false;
    if (!FieldNumber(fields, table.y_column, table, line, point.y, error)) return false;
    if (table.weight_column > 0 &&
        !FieldNumber(fields, table.weight_column, table, line, point.weight, error))
      return false;
    // As in the spreadsheet, which takes no weight below 0: a fit with one
    // would have a negative error sum.
    if (point.weight < 0.0) {
      // Only a weight read from the file can be below 0, since a point starts at 1, so
      // weight_column is at least 1 here.
      error.message = ColumnLabel(table, table.weight_column) + ": " +
                      Quoted(fields[static_cast<std::size_t>(table.weight_column - 1)]) +
                      " is below 0, which no weight may be";
      return false;
    }
    if (table.sigma_column > 0) {
      if (!FieldNumber(fields, table.sigma_column, table, line, point.sigma, error)) return false;
      // A sigma of 0.5 gives weight 4. Squaring hides the sign, so -2 would give 0.25; hence the
      // separate test of sigma itself. A huge sigma such as 1e200 gives weight 0, which is refused
      // too.
      const double weight = 1.0 / (point.sigma * point.sigma);
      // A sigma of 0 would give the point infinite weight; one so small
      // that 1/sigma^2 overflows is no measurement either.
      if (!(point.sigma > 0.0) || !std::isfinite(weight) || !(weight > 0.0)) {
        error.message = ColumnLabel(table, table.sigma_column) + ": " +
                        Quoted(fields[static_cast<std::size_t>(table.sigma_column - 1)]) +
                        (point.sigma > 0.0 ? " is too small or too large a sigma (1/sigma^2 "
                                             "is beyond the range of numbers)"
                                           : " is no sigma above 0");
        return false;
      }
      point.weight = weight;
    }
    table.points.push_back(point);
  }
  // Reached with empty text, comments alone or a header without rows. Chosen column names are not
  // looked up in that case, as no data row came to trigger it.
  if (table.points.empty()) {
    error.line = 0;
    error.message = "no data rows";
    return false;
  }
  return true;
}

}  // namespace velmor
