// Which columns a command reads and how it weights the points: a table of
// input files with the options given, and what comes of them (the weights
// the table holds, shown by converting it to CSV, the header line naming
// the columns, the note or the refusal).
#include <cstdio>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace velmor::testing {
namespace {

// Drives the convert and fit commands over a table of small input files and checks how columns are
// picked and points weighted. For each case the file is written, then both commands run with the
// same options and must end with the same status. On success the CSV that convert writes reveals
// the weights, while the report of fit must name the columns used. The status also selects how the
// expected error text is compared, so a new case has to fill in the fields that belong to its
// status.
struct InputCase {
  const char* name;
  const char* file;
  // Written to the file before either command runs; the in.X_Y cases use CRLF line ends.
  std::string text;
  // Appended after the file names, so the same words must be valid for convert and for fit.
  std::vector<std::string> options;
  // 0 for a table that is read, 1 for options that are refused as wrong usage, 2 for a file whose
  // content or column names do not fit the options.
  int status;
  // The cases where each point weighs 1 expect two columns here; the others expect a third one
  // named "weight".
  std::string csv;      // the table as convert writes it, when status is 0
  std::string columns;  // the "Columns:" line of velmor fit, when status is 0
  // For status 1 this holds the bare problem alone, because the command name and the help hint
  // around it differ between the two commands.
  std::string err;      // standard error of both commands
};

TEST_F(CommandTest, InputFilesAndTheirWeights) {
  // The third column gives different results under each reading: as weights it stays 0.5, 1, 2, as
  // sigma it becomes 1/0.5^2 = 4, 1/1^2 = 1 and 1/2^2 = 0.25.
  const std::string sigma = "t,d,sd\n1,2,0.5\n2,4,1\n3,6.5,2\n";
  // Line numbers in messages count the header: the sigma of 0 in the second data row is reported
  // as in.csv:3.
  const InputCase cases[] = {
      {"AThirdColumnIsNoWeightUnasked",
       "in.csv",
       sigma,
       {},
       0,
       "t,d\n1,2\n2,4\n3,6.5\n",
       "X column 1 (\"t\"), Y column 2 (\"d\"); every weight 1",
       "velmor: note: in.csv: column 3 (\"sd\") is not read; --weights or --sigma names a column "
       "of weights or of standard deviations\n"},
      {"WeightsNamed",
       "in.csv",
       sigma,
       {"--weights", "sd"},
       0,
       "t,d,weight\n1,2,0.5\n2,4,1\n3,6.5,2\n",
       "X column 1 (\"t\"), Y column 2 (\"d\"); weights from column 3 (\"sd\")",
       ""},
      {"WeightsAsTheThirdOfColumns",
       "in.csv",
       sigma,
       {"--columns", "1,2,3"},
       0,
       "t,d,weight\n1,2,0.5\n2,4,1\n3,6.5,2\n",
       "X column 1 (\"t\"), Y column 2 (\"d\"); weights from column 3 (\"sd\")",
       ""},
      {"SigmaGivesOneOverItsSquare",
       "in.csv",
       sigma,
       {"--sigma", "sd"},
       0,
       "t,d,weight\n1,2,4\n2,4,1\n3,6.5,0.25\n",
       "X column 1 (\"t\"), Y column 2 (\"d\"); weights 1/sigma^2, sigma from column 3 (\"sd\")",
       ""},
      {"ColumnsByNameWithSigma",
       "in.csv",
       sigma,
       {"--columns", "d,t", "--sigma", "3"},
       0,
       "d,t,weight\n2,1,4\n4,2,1\n6.5,3,0.25\n",
       "X column 2 (\"d\"), Y column 1 (\"t\"); weights 1/sigma^2, sigma from column 3 (\"sd\")",
       ""},
      {"BlankSeparated",
       "in.txt",
       "# t  d\n  1   2\n2 4\n\n3  6.5   \n",
       {},
       0,
       "x data,y data\n1,2\n2,4\n3,6.5\n",
       "X column 1, Y column 2; every weight 1",
       ""},
      {"BlankSeparatedWithHeaderAndSigma",
       "in.dat",
       "t d sd\n1 2 0.5\n2 4 1\n3 6.5 2\n",
       {"--sigma", "sd"},
       0,
       "t,d,weight\n1,2,4\n2,4,1\n3,6.5,0.25\n",
       "X column 1 (\"t\"), Y column 2 (\"d\"); weights 1/sigma^2, sigma from column 3 (\"sd\")",
       ""},
      {"DataFileWeights",
       "in.X_Y",
       "t\r\nd\r\n1 2 0.5\r\n2 4 1\r\n3 6.5 2\r\n",
       {},
       0,
       "t,d,weight\n1,2,0.5\n2,4,1\n3,6.5,2\n",
       "X \"t\", Y \"d\"; the data file's weights",
       ""},
      {"DataFileUnweighted",
       "in.X_Y",
       "t\r\nd\r\n1 2 0.5\r\n2 4 1\r\n3 6.5 2\r\n",
       {"--unweighted"},
       0,
       "t,d\n1,2\n2,4\n3,6.5\n",
       "X \"t\", Y \"d\"; the data file's weights ignored (--unweighted)",
       ""},
      {"ZeroSigma",
       "in.csv",
       "t,d,sd\n1,2,0.5\n2,4,0\n3,6,1\n",
       {"--sigma", "sd"},
       2,
       "",
       "",
       "velmor: in.csv:3: column 3 (\"sd\"): \"0\" is no sigma above 0\n"},
      {"WeightsTwice",
       "in.csv",
       sigma,
       {"--columns", "1,2,3", "--sigma", "3"},
       1,
       "",
       "",
       "--columns X,Y,W, --weights and --sigma each name the weights: give one"},
      {"UnweightedWithAWeightColumn",
       "in.csv",
       sigma,
       {"--weights", "3", "--unweighted"},
       1,
       "",
       "",
       "--unweighted takes no weight column"},
      {"SigmaOfADataFile",
       "in.X_Y",
       "t\r\nd\r\n1 2\r\n2 4\r\n",
       {"--sigma", "3"},
       1,
       "",
       "",
       "--sigma applies to CSV and TSV files"},
      {"UnknownSigmaColumn",
       "in.csv",
       sigma,
       {"--sigma", "error"},
       2,
       "",
       "",
       "velmor: in.csv: no column named \"error\" in the header row\n"},
  };
  // The cases share one fixture and directory, so each pass overwrites its input file and has to
  // leave no output behind.
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.file, c.text);
    std::vector<std::string> convert = {"convert", c.file, "out.csv"};
    convert.insert(convert.end(), c.options.begin(), c.options.end());
    const CommandResult converted = Run(convert);
    EXPECT_EQ(converted.status, c.status);
    std::vector<std::string> fit = {"fit", c.file};
    fit.insert(fit.end(), c.options.begin(), c.options.end());
    const CommandResult fitted = Run(fit);
    EXPECT_EQ(fitted.status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(ReadFile("out.csv"), c.csv);
      EXPECT_EQ(converted.err, c.err);
      EXPECT_EQ(fitted.err, c.err);
      // The newlines on both sides pin the text to one whole line, so extra words after the
      // expected ones fail the case.
      EXPECT_NE(fitted.out.find("\nColumns: " + c.columns + "\n"), std::string::npos) << fitted.out;
    } else if (c.status == 1) {
      // A usage error names the command and the problem.
      EXPECT_EQ(converted.err, "velmor convert: " + c.err + " (see velmor convert --help)\n");
      // The same problem text must appear under the name of the command that was run, in the
      // message and in the help hint.
      EXPECT_EQ(fitted.err, "velmor fit: " + c.err + " (see velmor fit --help)\n");
    } else {
      EXPECT_EQ(converted.err, c.err);
      EXPECT_EQ(fitted.err, c.err);
    }
    // Neighbouring cases expect identical tables (WeightsNamed and WeightsAsTheThirdOfColumns, for
    // example), so a leftover out.csv could pass for the output of the next conversion.
    std::remove("out.csv");
  }
}

}  // namespace
}  // namespace velmor::testing
