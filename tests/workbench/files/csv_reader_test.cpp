/*
 * Checks the CSV reader on short texts held in memory, with no files or screen. One table lists
 * texts that must read, with the points, separator and header names expected; a second lists texts
 * that must fail, with the exact line and message. Both run through ReadCsv, which fills a table
 * or an error depending on its result. Two further tests call the number parser and the separator
 * detection directly, since the tables reach them only through whole texts.
 */
#include "workbench/files/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor::testing {
namespace {

// The line is the point's place in the text, counted from 1 with header, blank and comment lines
// included, so that a later message can name it.
struct Point {
  double x, y, w;
  int line;
};

// The choice lists the columns for x, y, weight and sigma, then the unweighted switch. A column is
// given by its header name or by its number from 1, and an empty string leaves it unnamed. Without
// a header both expected names are empty.
struct ReadCase {
  const char* name;
  const char* text;
  CsvColumnChoice choice;
  char separator;
  bool header;
  std::vector<Point> points;
  const char* x_name;
  const char* y_name;
};

class CsvReadsTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadsTable, PointsSeparatorAndHeader) {
  const ReadCase& c = GetParam();
  CsvTable table;
  CsvError error;
  // The assertion stops here on a failed read and prints the reader's own line and message, since
  // comparing an unfilled table would tell nothing.
  ASSERT_TRUE(ReadCsv(c.text, c.choice, table, error)) << error.line << ": " << error.message;
  EXPECT_EQ(table.separator, c.separator);
  EXPECT_EQ(table.has_header, c.header);
  EXPECT_EQ(table.x_name, c.x_name);
  EXPECT_EQ(table.y_name, c.y_name);
  // The size is asserted first because the loop indexes both lists by the expected count.
  ASSERT_EQ(table.points.size(), c.points.size());
  for (std::size_t k = 0; k < c.points.size(); ++k) {
    // Compared exactly, without a tolerance: a decimal in the text must give the same double as
    // that literal in C++.
    EXPECT_EQ(table.points[k].x, c.points[k].x) << k;
    EXPECT_EQ(table.points[k].y, c.points[k].y) << k;
    EXPECT_EQ(table.points[k].weight, c.points[k].w) << k;
    EXPECT_EQ(table.points[k].line, c.points[k].line) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadsTable,
    ::testing::Values(
        ReadCase{"CommaWithHeader",
                 "x,y\n1,2\n3,4\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 2}, {3, 4, 1, 3}},
                 "x",
                 "y"},
        ReadCase{"NoHeader", "1,2\n3,4", {}, ',', false, {{1, 2, 1, 1}, {3, 4, 1, 2}}, "", ""},
        ReadCase{"Semicolon", "a;b\n1.5;-2e3\n", {}, ';', true, {{1.5, -2000, 1, 2}}, "a", "b"},
        ReadCase{"Tab", "t\tv\n 1 \t 2 \n", {}, '\t', true, {{1, 2, 1, 2}}, "t", "v"},
        ReadCase{"NamedWeightColumnByNumber",
                 "x,y,w\n1,2,0.5\n2,3,4\n",
                 {"", "", "3", "", false},
                 ',',
                 true,
                 {{1, 2, 0.5, 2}, {2, 3, 4, 3}},
                 "x",
                 "y"},
        ReadCase{"TextColumnsAreSkipped",
                 "id,x,name,y\nA,1,\"p, q\",2\nB,3,r,4\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 2}, {3, 4, 1, 3}},
                 "x",
                 "y"},
        ReadCase{"QuotedNumbersAndNames",
                 "\"time, s\",\"say \"\"hi\"\"\"\n\"1\",\" 2 \"\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 2}},
                 "time, s",
                 "say \"hi\""},
        ReadCase{"BlankAndCommentLinesSkipped",
                 "# made by a logger\n\n x , y \n  \n1,2\n# pause\n3,4\r\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 5}, {3, 4, 1, 7}},
                 "x",
                 "y"},
        ReadCase{"CrLfAndLoneCrLineEnds",
                 "x,y\r\n1,2\r3,4\r\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 2}, {3, 4, 1, 3}},
                 "x",
                 "y"},
        ReadCase{
            "ByteOrderMark", "\xEF\xBB\xBFx,y\n1,2\n", {}, ',', true, {{1, 2, 1, 2}}, "x", "y"},
        ReadCase{"ColumnsByName",
                 "a,b,c,d\n1,2,3,4\n",
                 {"d", "b", "a", "", false},
                 ',',
                 true,
                 {{4, 2, 1, 2}},
                 "d",
                 "b"},
        // A third column is read only when named: as weights, or as
        // standard deviations whose weights are 1/sigma^2.
        ReadCase{"ThirdColumnIsNoWeightUnasked",
                 "x,y,s\n1,2,4\n",
                 {},
                 ',',
                 true,
                 {{1, 2, 1, 2}},
                 "x",
                 "y"},
        ReadCase{"WeightColumnNamed",
                 "x,y,w\n1,2,4\n",
                 {"", "", "w", "", false},
                 ',',
                 true,
                 {{1, 2, 4, 2}},
                 "x",
                 "y"},
        ReadCase{"SigmaColumnNamed",
                 "x,y,s\n1,2,0.5\n3,4,2\n",
                 {"", "", "", "3", false},
                 ',',
                 true,
                 {{1, 2, 4, 2}, {3, 4, 0.25, 3}},
                 "x",
                 "y"},
        ReadCase{"UnweightedIgnoresANamedColumn",
                 "x,y,w\n1,2,4\n",
                 {"", "", "w", "", true},
                 ',',
                 true,
                 {{1, 2, 1, 2}},
                 "x",
                 "y"},
        // Without a comma, semicolon or tab anywhere, runs of blanks
        // separate the fields.
        ReadCase{"BlankSeparated",
                 "  t   v\n1 2\n   3    4.5   \n",
                 {},
                 ' ',
                 true,
                 {{1, 2, 1, 2}, {3, 4.5, 1, 3}},
                 "t",
                 "v"},
        ReadCase{"BlankSeparatedWithQuotedName",
                 "# from the lab, day 2\n\"time, s\" v\n1 2\n",
                 {},
                 ' ',
                 true,
                 {{1, 2, 1, 3}},
                 "time, s",
                 "v"},
        ReadCase{"ColumnsByNumber",
                 "9,8,7\n",
                 {"3", "1", "", "", false},
                 ',',
                 false,
                 {{7, 9, 1, 1}},
                 "",
                 ""},
        ReadCase{"SignsPointsAndExponents",
                 "+1.,-.5\n1E+2,2e-1\n",
                 {},
                 ',',
                 false,
                 {{1, -0.5, 1, 1}, {100, 0.2, 1, 2}},
                 "",
                 ""},
        ReadCase{"EmptyFieldInTheFirstRowIsNoHeader",
                 "1,2,\n3,4,\n",
                 {},
                 ',',
                 false,
                 {{1, 2, 1, 1}, {3, 4, 1, 2}},
                 "",
                 ""}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.name); });

struct BadCase {
  const char* name;
  std::string text;
  CsvColumnChoice choice;
  int line;
  const char* message;
};

class CsvRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvRejects, NamingTheLine) {
  const BadCase& c = GetParam();
  CsvTable table;
  CsvError error;
  // Table and error are fresh for each case, so the line and message compared below come from this
  // call alone.
  EXPECT_FALSE(ReadCsv(c.text, c.choice, table, error));
  EXPECT_EQ(error.line, c.line);
  EXPECT_EQ(error.message, c.message);
}

// A message adds the header name to the column number when there is one: column 2 ("y") with a
// header, plain column 2 without. A short row and an empty field are told apart: "3" has one field
// and no column 2, while "3," has a column 2 that is empty. A sigma of 1e-200 is above 0, but
// 1/sigma^2 would be 1e400, more than a double holds. The NUL case passes its length of 9 so that
// the text does not end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRejects,
    ::testing::Values(
        BadCase{
            "TypoInANumber", "x,y\n1,2\n3,4x\n", {}, 3, "column 2 (\"y\"): \"4x\" is not a number"},
        BadCase{"MissingField", "x,y\n1,2\n3\n", {}, 3, "the row has 1 field, no column 2 (\"y\")"},
        BadCase{"EmptyField", "1,2\n3,\n", {}, 2, "column 2 is empty"},
        BadCase{"UnclosedQuote", "x,y\n\"1,2\n", {}, 2, "a quoted field is not closed"},
        BadCase{"TextAfterQuote", "\"x\"y,z\n", {}, 1, "text after the closing quote of a field"},
        BadCase{"OneNumericColumn",
                "name,v\na,1\n",
                {},
                2,
                "fewer than two numeric columns in the first data row"},
        BadCase{"NoRows", "x,y\n# nothing yet\n", {}, 0, "no data rows"},
        BadCase{"Empty", "", {}, 0, "no data rows"},
        BadCase{"NotANumberWords", "1,2\n3,nan\n", {}, 2, "column 2: \"nan\" is not a number"},
        BadCase{"Infinity", "1,2\n3,inf\n", {}, 2, "column 2: \"inf\" is not a number"},
        BadCase{"Overflow", "1,2\n3,1e999\n", {}, 2, "column 2: \"1e999\" is not a number"},
        BadCase{"Hexadecimal", "1,2\n0x10,3\n", {}, 2, "column 1: \"0x10\" is not a number"},
        BadCase{"BadWeight",
                "x,y,w\n1,2,3\n1,2,-\n",
                {"", "", "w", "", false},
                3,
                "column 3 (\"w\"): \"-\" is not a number"},
        // The spreadsheet takes no weight below 0 either; a fit with one
        // has a negative error sum and a correlation above 1.
        BadCase{"NegativeWeight",
                "x,y,w\n1,2,1\n2,4,-0.5\n",
                {"", "", "w", "", false},
                3,
                "column 3 (\"w\"): \"-0.5\" is below 0, which no weight may be"},
        BadCase{"UnknownColumnName",
                "a,b\n1,2\n",
                {"a", "c", "", "", false},
                0,
                "no column named \"c\" in the header row"},
        BadCase{"NameWithoutHeader",
                "1,2\n",
                {"a", "b", "", "", false},
                0,
                "no header row to find the column named \"a\" in"},
        BadCase{"ColumnZero", "1,2\n", {"0", "1", "", "", false}, 0, "column 0 does not exist"},
        BadCase{"ColumnBeyondTheRow",
                "1,2\n",
                {"1", "3", "", "", false},
                1,
                "the row has 2 fields, no column 3"},
        BadCase{"SigmaZero",
                "x,y,s\n1,2,1\n2,4,0\n",
                {"", "", "", "s", false},
                3,
                "column 3 (\"s\"): \"0\" is no sigma above 0"},
        BadCase{"SigmaTooSmall",
                "x,y,s\n1,2,1e-200\n",
                {"", "", "", "s", false},
                2,
                "column 3 (\"s\"): \"1e-200\" is too small or too large a sigma (1/sigma^2 is "
                "beyond the range of numbers)"},
        BadCase{"NulByte",
                std::string("1,2\n3\0,4\n", 9),
                {},
                0,
                "not a text file (it holds a NUL byte)"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

// The whole field must be one decimal number. Blanks around it are allowed, as in " 12 ", but not
// within it, as in "1 000". Hexadecimal and "Infinity", which the C library's strtod would take,
// are refused.
TEST(CsvNumber, AcceptsDecimalsOnly) {
  struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"0", true, 0},         {" 12 ", true, 12},  {"-0.25", true, -0.25}, {"5.", true, 5},
      {".5", true, 0.5},      {"1e3", true, 1000}, {"1E-3", true, 0.001},  {"", false, 0},
      {".", false, 0},        {"+", false, 0},     {"1e", false, 0},       {"1e+", false, 0},
      {"1.2.3", false, 0},    {"1,5", false, 0},   {"--1", false, 0},      {"1 000", false, 0},
      {"Infinity", false, 0}, {"0x1p3", false, 0}, {"1d3", false, 0},
  };
  for (const auto& c : cases) {
    // Starts at a value that no case expects, so an accepted text whose value was never stored
    // would show.
    double value = -99;
    EXPECT_EQ(ParseCsvNumber(c.text, value), c.ok) << c.text;
    // The value is compared only for accepted texts; the 0 beside a refused one merely fills the
    // column, and nothing is required of the value after a refusal.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Rank decides, not position: the tab comes last in the first text and still wins. In the last
// two, the higher-ranking character stands inside quotes and is passed over, so the next one found
// outside them is taken.
TEST(CsvSeparator, TabBeatsSemicolonBeatsCommaOutsideQuotes) {
  EXPECT_EQ(DetectCsvSeparator("a,b;c\td"), '\t');
  EXPECT_EQ(DetectCsvSeparator("a,b;c"), ';');
  EXPECT_EQ(DetectCsvSeparator("a,b"), ',');
  EXPECT_EQ(DetectCsvSeparator("\"a;b\",c"), ',');
  EXPECT_EQ(DetectCsvSeparator("\"a\tb\";c"), ';');
}

}  // namespace
}  // namespace velmor::testing
