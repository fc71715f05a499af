#pragma once
// Reading measurements from CSV and TSV text, as spreadsheets and other
// programs write them: comma, semicolon or tab between fields (or, in a
// text holding none of the three, runs of blanks), fields in double quotes
// when they hold a separator or a quote, an optional header row of column
// names, blank lines and "#" comment lines skipped. Two columns give X and
// Y; a weight of each point only from a column named for it, as a weight or
// as a standard deviation sigma (weight 1/sigma^2). A field that should hold
// a number and does not, or a weight below 0, is an error naming its line,
// never a silent 0.

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Which columns to take: each a 1-based column number ("2") or a header
// name. Empty x and y: the first two numeric columns. Without a weight or
// sigma column every point weighs 1; at most one of the two is given.
struct CsvColumnChoice {
  std::string x;
  std::string y;
  std::string weight;
  std::string sigma;  // a standard deviation above 0: weight 1/sigma^2
  // Every weight 1, whatever the file holds (also a data file's weights).
  bool unweighted = false;
};

struct CsvPoint {
  double x = 0.0;
  double y = 0.0;
  double weight = 1.0;
  double sigma = 0.0;  // the point's sigma when read from a sigma column, else 0
  int line = 0;        // 1-based line of the text it came from
};

struct CsvTable {
  char separator = ',';  // ' ' for runs of blanks
  bool has_header = false;
  std::vector<std::string> header;  // every field of the header row
  // The columns taken, 1-based; weight_column and sigma_column 0 when
  // there is none.
  int x_column = 0;
  int y_column = 0;
  int weight_column = 0;
  int sigma_column = 0;
  // Their header names; empty without a header.
  std::string x_name;
  std::string y_name;
  std::string weight_name;
  std::string sigma_name;
  // A further numeric column of the first data row that the automatic
  // choice left unread (0 when there is none), for a note to the user.
  int unread_numeric_column = 0;
  std::vector<CsvPoint> points;
};

struct CsvError {
  int line = 0;  // 0 when the error belongs to no line (an unknown column name)
  std::string message;
};

// Splits one line into fields. Blanks around a field are dropped; a quoted
// field keeps its inner text, with "" standing for one quote. False, with
// problem said, for an unclosed quote or text after a closing quote.
bool SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& fields,
                  std::string& problem);

// A decimal number: optional sign, digits with at most one point, an
// optional exponent; blanks around it allowed. Nothing else (no "inf",
// "nan", hexadecimal or thousands separators) and nothing that overflows.
bool ParseCsvNumber(std::string_view field, double& value);

// The separator of a line: a tab when it holds one outside quotes, else a
// semicolon when it holds one, else a comma.
char DetectCsvSeparator(std::string_view line);

// True when no line of the text that is not blank or a comment holds a
// comma, semicolon or tab outside quotes: its fields are separated by
// blanks.
bool IsBlankSeparated(std::string_view text);

// "column 3" or, with a header, "column 3 ("sd")".
std::string CsvColumnLabel(const CsvTable& table, int column);

// Reads the whole text. False, with error set, when a line does not read:
// a bad quote, a missing field, a field that is no number, fewer than two
// numeric columns, a column name the header does not have; also for text
// holding a NUL byte, and for text without a single point.
bool ReadCsv(std::string_view text, const CsvColumnChoice& choice, CsvTable& table,
             CsvError& error);

}  // namespace velmor
