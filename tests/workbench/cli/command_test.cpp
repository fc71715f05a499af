/*
 * Runs the velmor command line in-process and checks what a script would see: exit status,
 * standard output, standard error and the files left behind. The tests write small inputs into the
 * fixture's fresh working directory, pass the command's words to Run and compare the result, often
 * character for character, so a change of wording in the program has to be made here too. The
 * ReadBack tests go one step further and load a written data file into a Session, to check the
 * stored values and not just the text. Statuses seen here are 0 for success, 1 for words that are
 * refused, 2 for a file that cannot be used or written, and 3 for a fit that did not converge.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/cli/command_line.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_reader.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {
namespace {

// One command with its expected status and the whole of its standard error, compared for equality,
// so the closing newline and the help hint count too. Two tests share it.
struct StatusCase {
  std::vector<std::string> words;
  int status;
  std::string err;
};

// The inputs are written once and the rows of the table then run in order in the same directory,
// so a file changed by one row would be seen by the rows after it. Most inputs hold one flaw each,
// so that a message can be traced to a single cause.
TEST_F(CommandTest, ExitStatusesAndTheirOneLine) {
  WriteFile("good.csv", "x,y\n1,2\n2,4\n3,6.5\n");
  WriteFile("typo.csv", "x,y\n1,2\n2,4x\n");
  // Makes 201 rows, one more than the 200 points a data file holds, so it fails at the nearest
  // count above the limit. The lambda is called on the spot and its result is the file's text.
  WriteFile("big.csv", [] {
    std::string text;
    for (int k = 1; k <= 201; ++k) text += std::to_string(k) + "," + std::to_string(2 * k) + "\n";
    return text;
  }());
  WriteFile("one.csv", "1,2\n");
  // Both points have X = 0, which leaves no common form to fit. The file itself reads without
  // error, so the message comes from the fit and has no row number.
  WriteFile("upright.csv", "x,y\n0,5\n0,6\n");
  // NOLINTNEXTLINE(bugprone-string-constructor): the length takes the NUL in
  WriteFile("nul.X_Y", std::string("a\nb\n1 2\0\n", 10));
  WriteFile("typo.X_Y", "a\r\nb\r\n1 2\r\n2 4..5\r\n3 6\r\n4 8\r\n");
  // The third field of a row is its weight. The negative one is reported by data row (2), not by
  // file line (4), unlike a number that does not read.
  WriteFile("weighed.X_Y", "a\nb\n1 2 1\n2 4 -0.5\n3 6 1\n");
  WriteFile("transpose.X_Y",
            "a\r\nb\r\n1 2\r\n2 4\r\n3 6\r\nEnd Of Data\r\nXdataTranspose=LN(X\r\n");
  // Refused words give status 1 and a line ending in a pointer to the help; trouble with a file's
  // content or existence gives 2 and names the file. With several files each failure has its own
  // line and a count closes the list, as for a.csv and b.csv. The last rows succeed, with nothing
  // on standard error.
  const StatusCase cases[] = {
      {{"fit"}, 1, "velmor fit: no data file given (see velmor fit --help)\n"},
      {{"fit", "a.csv", "b.csv"},
       2,
       "velmor: a.csv: cannot open: no such file or directory\n"
       "velmor: b.csv: cannot open: no such file or directory\n"
       "velmor fit: 2 of 2 files failed\n"},
      {{"fit", "good.csv", "--bogus"},
       1,
       "velmor fit: unknown option --bogus (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--format", "xml"},
       1,
       "velmor fit: --format is text, csv or json, not \"xml\" (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--format"},
       1,
       "velmor fit: --format needs a value (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--percent", "--percent"},
       1,
       "velmor fit: --percent is given twice (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--forms", "--spline", "lines"},
       1,
       "velmor fit: --forms, --search, --equation and --spline exclude each other (see velmor "
       "fit --help)\n"},
      {{"fit", "good.csv", "--spline", "tensioned=1.5"},
       1,
       "velmor fit: --spline is natural, tensioned, tensioned=T (T from 0 to 1) or lines, not "
       "\"tensioned=1.5\" (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--start", "C0=1"},
       1,
       "velmor fit: --start belongs to --equation (see velmor fit --help)\n"},
      {{"fit", "good.csv", "--columns", "x"},
       1,
       "velmor fit: --columns is X,Y or X,Y,W (names or numbers), not \"x\" (see velmor fit "
       "--help)\n"},
      {{"fit", "good.csv", "--save", "out.txt"},
       1,
       "velmor fit: --save needs a name ending in .X_Y, which the workbench reads (see velmor fit "
       "--help)\n"},
      {{"frobnicate", "x"}, 1, "velmor: unknown command \"frobnicate\" (see velmor --help)\n"},
      {{"help", "frobnicate"},
       1,
       "velmor help: no command \"frobnicate\" (fit, search, merge, convert) (see velmor help "
       "--help)\n"},
      // A picture is written only in a format its name says.
      {{"fit", "good.csv", "--plot", "out.jpg"},
       1,
       "velmor fit: --plot writes a name ending in .svg, .pdf or .png, not \"out.jpg\" (see velmor "
       "fit "
       "--help)\n"},
      {{"fit", "good.csv", "--plot", "png"},
       1,
       "velmor fit: --plot writes a name ending in .svg, .pdf or .png, not \"png\" (see velmor fit "
       "--help)\n"},
      {{"convert", "good.csv"},
       1,
       "velmor convert: needs IN and OUT (see velmor convert --help)\n"},
      {{"fit", "missing.csv"}, 2, "velmor: missing.csv: cannot open: no such file or directory\n"},
      {{"fit", "typo.csv"}, 2, "velmor: typo.csv:3: column 2 (\"y\"): \"4x\" is not a number\n"},
      {{"convert", "big.csv", "big.X_Y"},
       2,
       "velmor: big.csv: more than 200 points (a data file holds 200)\n"},
      {{"fit", "good.csv", "--columns", "x,z"},
       2,
       "velmor: good.csv: no column named \"z\" in the header row\n"},
      {{"fit", "upright.csv"},
       2,
       "velmor: upright.csv: none of the common forms can be fitted to these data\n"},
      {{"fit", "typo.X_Y"}, 2, "velmor: typo.X_Y:4: \"4..5\" is not a number\n"},
      {{"convert", "typo.X_Y", "typo.csv"}, 2, "velmor: typo.X_Y:4: \"4..5\" is not a number\n"},
      {{"convert", "good.csv", "good.csv"},
       1,
       "velmor convert: good.csv is the input good.csv: it would be replaced (see velmor convert "
       "--help)\n"},
      {{"convert", "good.csv", "./good.csv"},
       1,
       "velmor convert: ./good.csv is the input good.csv: it would be replaced (see velmor "
       "convert --help)\n"},
      {{"fit", "transpose.X_Y"}, 2, "velmor: transpose.X_Y:7: \"LN(X\" does not compile\n"},
      {{"fit", "one.csv", "--spline", "natural"},
       2,
       "velmor: one.csv: a cubic spline needs at least 4 points of distinct X, there are 1\n"},
      {{"fit", "nul.X_Y"}, 2, "velmor: nul.X_Y: not a data file (it holds a NUL byte)\n"},
      {{"fit", "weighed.X_Y"},
       2,
       "velmor: weighed.X_Y: data row 2: the weight -0.5 is below 0, which no weight may be\n"},
      {{"convert", "typo.csv", "out.X_Y"},
       2,
       "velmor: typo.csv:3: column 2 (\"y\"): \"4x\" is not a number\n"},
      {{"fit", "good.csv"}, 0, ""},
      {{"fit", "good.csv", "--forms", "--percent", "--format", "csv"}, 0, ""},
      {{"fit", "--help"}, 0, ""},
      {{"--help"}, 0, ""},
  };
  // The joined words label a failure, since the rows would otherwise look alike in the test's
  // output.
  for (const StatusCase& c : cases) {
    std::string words;
    for (const std::string& w : c.words) words += w + " ";
    SCOPED_TRACE(words);
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    // In this table a failed command must leave standard output empty, so a script that pipes it
    // on gets no half report, and a successful one must print something. A fit that did not
    // converge, status 3, follows another rule and is tested further down.
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_NE(r.out, "");
    }
  }
  // These are the output names of two failed rows, the conversion of typo.csv and the .jpg plot.
  // Failing must not leave an empty or partial file behind.
  EXPECT_FALSE(std::ifstream("out.X_Y").good());
  EXPECT_FALSE(std::ifstream("out.jpg").good());
  // Two rows asked to convert good.csv onto itself, once spelled ./good.csv. The input must still
  // hold its own bytes, which the successful fits at the end of the table also depend on.
  EXPECT_EQ(ReadFile("good.csv"), "x,y\n1,2\n2,4\n3,6.5\n");
}

// A single point is still fitted, with status 0. Just the first line is compared; should there be
// no line break, find gives npos and substr takes the whole text, so the comparison fails without
// throwing.
TEST_F(CommandTest, TheHeadingCountsOnePointInTheSingular) {
  WriteFile("one.csv", "x,y\n1,2\n");
  const CommandResult r = Run({"fit", "one.csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "File: one.csv (1 point; X \"x\", Y \"y\")");
}

// The long option, the short option and the help command must lead to the same text, so the same
// first line stands in several rows. Help is a success: status 0 and printed on standard output.
TEST_F(CommandTest, HelpForEachCommandStartsWithItsUsage) {
  const struct {
    std::vector<std::string> words;
    std::string first_line;
  } cases[] = {
      {{"--help"}, "Usage: velmor                 the interactive workbench"},
      {{"-h"}, "Usage: velmor                 the interactive workbench"},
      {{"fit", "--help"},
       "Usage: velmor fit FILE... [METHOD] [--percent] [--format text|csv|json]"},
      {{"fit", "-h"}, "Usage: velmor fit FILE... [METHOD] [--percent] [--format text|csv|json]"},
      {{"convert", "--help"}, "Usage: velmor convert IN OUT [--columns X,Y[,W]]"},
      {{"search", "--help"},
       "Usage: velmor search FILE DEF.ESD --part K/N|auto[/N] --out PART.json [--percent]"},
      {{"merge", "--help"}, "Usage: velmor merge PART.json... [--format text|csv|json]"},
      {{"help"}, "Usage: velmor                 the interactive workbench"},
      {{"help", "fit"}, "Usage: velmor fit FILE... [METHOD] [--percent] [--format text|csv|json]"},
      {{"help", "merge"}, "Usage: velmor merge PART.json... [--format text|csv|json]"},
      {{"help", "convert"}, "Usage: velmor convert IN OUT [--columns X,Y[,W]]"},
  };
  for (const auto& c : cases) {
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, 0) << c.first_line;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first_line);
  }
  // The fit's help says which figures are the workbench's own and that the
  // standard errors are of the transformed Y.
  const std::string fit = Run({"fit", "--help"}).out;
  EXPECT_NE(fit.find("StdDev, CorrCoeff and PctCorr are the workbench's own"), std::string::npos);
  // The phrase runs across a line break in the help, so wrapping that paragraph differently fails
  // this check even when its words stay the same.
  EXPECT_NE(fit.find("in its transformed Y (\"in the fitted\nY\")"), std::string::npos);
}

// No words, or one word that is neither a command nor an option, leave the start to the
// interactive program. An unknown option such as -x, or two file names, counts as a command, so
// the command line gets to answer it.
TEST_F(CommandTest, OnlyAFileAloneStartsTheInteractiveProgram) {
  EXPECT_FALSE(cli::IsCommand({}));
  EXPECT_FALSE(cli::IsCommand({"data.X_Y"}));
  EXPECT_FALSE(cli::IsCommand({"measurements.csv"}));
  EXPECT_TRUE(cli::IsCommand({"fit"}));
  EXPECT_TRUE(cli::IsCommand({"convert"}));
  EXPECT_TRUE(cli::IsCommand({"help"}));
  EXPECT_TRUE(cli::IsCommand({"--help"}));
  EXPECT_TRUE(cli::IsCommand({"-x"}));
  EXPECT_TRUE(cli::IsCommand({"a.csv", "b.csv"}));
}

// A workbench to read back what a command wrote.
class ReadBack : public CommandTest {
 protected:
  // Members are built in the order they are declared, whatever the order written here: the console
  // needs the backend and the session needs the console, so the three declarations below must keep
  // their order.
  ReadBack() : console(backend), wb(console) { CompileDefaultTransposes(wb); }
  // A failed ASSERT leaves this helper but not the test that called it; the test goes on with
  // whatever the session then holds. The checks after a call to Read may therefore fail as a
  // consequence of the first failure.
  void Read(const std::string& name) {
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitDataFile(ReadFile(name), lines));
    ASSERT_TRUE(ReadDataLines(wb, lines, false));
  }
  platform::HeadlessBackend backend;
  platform::Console console;
  Session wb;
};

// Goes from CSV to data file and back, with values chosen to show lost digits or exponents:
// 12345.678901234, 1e-05 and 1e+20 must come out as they went in.
TEST_F(ReadBack, ConvertCsvToDataFileAndBackGivesTheSameCsv) {
  const std::string csv =
      "\"time, s\",height\n0.5,-3.25\n1,1e-05\n2.125,12345.678901234,0.5\n3,1e+20\n";
  // The third row's weight makes the weight column: every row then has one.
  const std::string weighted =
      "\"time, s\",height,weight\n0.5,-3.25,1\n1,1e-05,1\n2.125,12345.678901234,0.5\n3,1e+20,1\n";
  WriteFile("in.csv", weighted);
  // The weight column is named explicitly; the columns for X and Y are left to the command.
  ASSERT_EQ(Run({"convert", "in.csv", "work.X_Y", "--weights", "weight"}).status, 0);
  Read("work.X_Y");
  EXPECT_EQ(wb.PointCount, 4);
  // The comma in the name is inside quotes, so it must not split the header into one column more.
  EXPECT_EQ(wb.VariableName[1], "time, s");
  EXPECT_EQ(wb.VariableName[2], "height");
  // Points count from 1, so index 3 is the row written with weight 0.5.
  EXPECT_EQ(wb.DataSet[kColumnWeight][3], 0.5);
  ASSERT_EQ(Run({"convert", "work.X_Y", "out.csv"}).status, 0);
  EXPECT_EQ(ReadFile("out.csv"), weighted);
  // With tabs between the columns the comma in "time, s" separates nothing, so the name is written
  // without quotes here, while out.csv needs them.
  ASSERT_EQ(Run({"convert", "work.X_Y", "out.tsv"}).status, 0);
  EXPECT_EQ(ReadFile("out.tsv"),
            "time, s\theight\tweight\n0.5\t-3.25\t1\n1\t1e-05\t1\n2.125\t12345.678901234\t0.5\n"
            "3\t1e+20\t1\n");
  // Without weights other than 1 there is no weight column.
  WriteFile("plain.csv", "x;y\n1;2\n");
  // This input is separated by semicolons, yet the CSV written at the end has commas: the
  // separator is recognised on reading and not carried along. Its one point has the default weight
  // 1.
  ASSERT_EQ(Run({"convert", "plain.csv", "plain.X_Y"}).status, 0);
  ASSERT_EQ(Run({"convert", "plain.X_Y", "plain2.csv"}).status, 0);
  EXPECT_EQ(ReadFile("plain2.csv"), "x,y\n1,2\n");
  (void)csv;
}

// A column name holding a separator the reader prefers to the comma (a
// semicolon, a tab) is quoted, so the CSV written reads back.
TEST_F(ReadBack, NamesWithOtherSeparatorsSurviveTheWayThroughCsv) {
  // Names in a data file take a line each, so they may hold a semicolon or a tab without quoting.
  // The trouble begins when both have to share one header row.
  WriteFile("names.X_Y", "dose;mg\r\nrate\tper s\r\n1 2\r\n2 4\r\n");
  for (const char* csv : {"names.csv", "names.tsv"}) {
    SCOPED_TRACE(csv);
    ASSERT_EQ(Run({"convert", "names.X_Y", csv}).status, 0);
    // back.X_Y is written again on the second pass; replacing an existing file is accepted as long
    // as it is not the input.
    const CommandResult back = Run({"convert", csv, "back.X_Y"});
    ASSERT_EQ(back.status, 0) << back.err;
    Read("back.X_Y");
    EXPECT_EQ(wb.VariableName[1], "dose;mg");
    EXPECT_EQ(wb.VariableName[2], "rate\tper s");
    EXPECT_EQ(wb.PointCount, 2);
  }
  // Both names are quoted although neither holds a comma. Unquoted, the semicolon or the tab could
  // be taken for the separator when the file is read again.
  EXPECT_EQ(ReadFile("names.csv"), "\"dose;mg\",\"rate\tper s\"\n1,2\n2,4\n");
}

// The data lie exactly on v = 1 + 2t, for example 2 gives 5, so the saved coefficients are known
// beforehand. With --save the report is still made, here as CSV, and the data file is written
// beside it.
TEST_F(ReadBack, FitSavesTheDataAndTheBestFitAsADataFile) {
  WriteFile("line.csv", "t,v\n1,3\n2,5\n3,7\n4,9\n");
  const CommandResult r = Run({"fit", "line.csv", "--save", "line.X_Y", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  Read("line.X_Y");
  EXPECT_EQ(wb.PointCount, 4);
  EXPECT_EQ(wb.VariableName[1], "t");
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.EquationKind, kLinearCombination);
  // The save keeps one candidate, the best fit, not the whole ranking. This is an ASSERT because
  // the lines below read entry 1, the first entry as the candidates count from 1.
  ASSERT_EQ(wb.CandidateCount, 1);
  EXPECT_EQ(wb.Candidates[1].Nterms, 2);  // the straight line ranks first
  EXPECT_NEAR(wb.Candidates[1].Coef[1], 1.0, 1e-12);
  EXPECT_NEAR(wb.Candidates[1].Coef[2], 2.0, 1e-12);
  // The file says so in its own words.
  EXPECT_NE(ReadFile("line.X_Y").find("KindEqn=LinearCombo\r\ny = c1  + c2 x\r\n"),
            std::string::npos);
}

TEST_F(CommandTest, FitReadsADataFileWithItsTransposesAndWeights) {
  // y = e^(1 + 0.5 x): through the Y transpose LN(Y) the data are a line.
  std::string file = "x\r\ny\r\n";
  for (int x = 1; x <= 5; ++x) {
    char row[64];
    // Seventeen significant digits are enough for a double to read back unchanged, so LN(Y) meets
    // the same value that was computed here. The 2 at the end is the row's weight.
    std::snprintf(row, sizeof row, "%d %.17g 2\r\n", x, std::exp(1 + 0.5 * x));
    file += row;
  }
  // The transposes stand after the end marker, outside the data rows. At x = 2 the stored y is
  // e^2, and LN(Y) turns it into 2, which is 1 + 0.5 * 2.
  file += "End Of Data\r\nYdataTranspose=LN(Y)\r\n";
  WriteFile("grow.X_Y", file);
  const CommandResult r = Run({"fit", "grow.X_Y"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(
      r.out.find("File: grow.X_Y (5 points; X \"x\", Y \"y\")\nColumns: X \"x\", Y \"y\"; the "
                 "data file's weights\nY transpose: Y = LN(Y)\n"),
      std::string::npos)
      << r.out;
  // The straight line can rank first only if the transpose was applied before fitting, as the
  // stored y values grow exponentially.
  EXPECT_NE(r.out.find("#1  y = c1  + c2 x\n    Straight Line, total error\n"), std::string::npos)
      << r.out;
}

// The first case takes LN of X = 0 in its first row and the second divides by Y = 0 in its second.
// The third uses both transposes on data without a zero, so the note must depend on the values and
// not on a transpose being there.
TEST_F(CommandTest, TransposesThatCannotBeComputedOnSomeRowsSaySo) {
  // Such a row still becomes a working point, with the guarded replacement
  // value (-100 for the logarithm of 0), and is fitted like the others; the
  // interactive program shows it in the spreadsheet, a script is told.
  const struct {
    const char* rows;
    const char* transposes;
    bool note;
  } cases[] = {
      {"0 1\n1 2\n2 3\n3 4.1\n", "XdataTranspose=LN(X)\n", true},
      {"1 1\n2 0\n3 3\n4 4.1\n", "YdataTranspose=X/Y\n", true},
      {"1 1\n2 2\n3 3\n4 4.1\n", "XdataTranspose=LN(X)\nYdataTranspose=X/Y\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transposes);
    WriteFile("t.X_Y", std::string("a\nb\n") + c.rows + "End Of Data\n" + c.transposes);
    const CommandResult r = Run({"fit", "t.X_Y", "--format", "csv"});
    // The replacement values are worth a note but not a failure, so the status stays 0 in all
    // three cases.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.note ? "velmor: note: t.X_Y: the transposes meet an illegal math "
                              "operation at some rows; the workbench's replacement values are "
                              "used there\n"
                            : "");
  }
}

// The points are those of x^3 + 1. As the curve goes through each of them, the report has to show
// an exact fit and leave the criteria that have no meaning there empty.
TEST_F(CommandTest, SplinesReportThePointsTheyPassThrough) {
  // A cubic through five points: the natural spline reproduces it.
  WriteFile("cubic.csv", "x,y\n0,1\n1,2\n2,9\n3,28\n4,65\n");
  CommandResult r = Run({"fit", "cubic.csv", "--spline", "natural", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Through every point: an exact fit, with no AIC, AICc or BIC.
  EXPECT_NE(r.out.find("\ncubic.csv,cubic spline (natural),1,Spline Curve,,through the points,,"
                       "0,1,1,5,5,0,1,mean,,,0,,,,,exact fit: SSE at the rounding level of the "
                       "data,"),
            std::string::npos)
      << r.out;
  // The tension is given after the equals sign and must lie from 0 to 1; the first test has 1.5
  // refused. The report repeats the value used.
  r = Run({"fit", "cubic.csv", "--spline", "tensioned=0.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Fit: tensioned spline, tension 0.5, through the points; 1 fit\n"),
            std::string::npos)
      << r.out;
}

// Y runs from 2 to 2000, a factor of 1000 or three decades, which is past the two that bring up
// the recommendation. Asking for --percent follows the advice, so the note must then be gone.
TEST_F(CommandTest, PercentErrorRanksBothFitsOfEveryForm) {
  WriteFile("decades.csv", "x,y\n1,2\n2,20\n3,200\n4,2000\n");
  CommandResult r = Run({"fit", "decades.csv", "--format", "csv"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "velmor: note: decades.csv: the Y data span two or more decades; --percent is "
            "recommended\n");
  r = Run({"fit", "decades.csv", "--percent", "--format", "csv"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  int total = 0, percent = 0;
  // Each match leaves its position in at, and the increment steps one past it so that the next
  // search cannot find the same place again. The loop ends when find returns npos.
  for (std::size_t at = 0; (at = r.out.find(",total error,", at)) != std::string::npos; ++at)
    ++total;
  for (std::size_t at = 0; (at = r.out.find(",percent error,", at)) != std::string::npos; ++at)
    ++percent;
  // Every form fits these data both ways (no transformed y is 0).
  EXPECT_EQ(total, 18);
  EXPECT_EQ(percent, 18);
}

TEST_F(CommandTest, FitDrawsTheWorkbenchStylePlotAsA640By480Png) {
  WriteFile("line.csv", "t,v\n1,3\n2,5\n3,7\n4,9\n");
  CommandResult r = Run({"fit", "line.csv", "--plot", "line.png", "--plot-style", "workbench"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string png = ReadFile("line.png");
  // The signature takes 8 bytes and the IHDR chunk 25 (length, type, 13 bytes of data, checksum),
  // 33 together. Stopping here on a shorter file keeps substr below from throwing.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // Width and height are four bytes each, high byte first: 0x0280 is 640 and 0x01e0 is 480. The
  // length 8 is given because the text holds NUL bytes, at the first of which a plain literal
  // would end.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));  // 640 x 480
  // A picture that cannot be written is an error naming it; the report is
  // not printed.
  r = Run({"fit", "line.csv", "--plot", "no/such/dir/line.png", "--plot-style", "workbench"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // rfind with position 0 can match at the start alone, so this tests how the line begins. The
  // reason after the colon is left open.
  EXPECT_EQ(r.err.rfind("velmor: no/such/dir/line.png: cannot write: ", 0), 0u) << r.err;
}

// The same option writes SVG, PDF or PNG by the ending of the name. Just the opening mark or the
// size of each picture is checked, not what is drawn.
TEST_F(CommandTest, FitDrawsTheReportPlotInTheFormatOfItsName) {
  WriteFile("line.csv", "t,v\n1,3.1\n2,4.9\n3,7.2\n4,8.8\n");
  CommandResult r = Run({"fit", "line.csv", "--plot", "line.svg", "--band", "prediction"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadFile("line.svg").find("<svg"), std::string::npos);
  r = Run({"fit", "line.csv", "--plot", "line.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile("line.pdf").substr(0, 5), "%PDF-");
  // The size is halved at 48 dots per inch: 1200 x 800 becomes 600 x 400 pixels, so the figures
  // given are the pixel size at 96.
  r = Run({"fit", "line.csv", "--plot", "line.png", "--plot-size", "1200x800", "--plot-dpi", "48"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string png = ReadFile("line.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x58\0\0\x01\x90", 8));  // 600 x 400
  r = Run({"fit", "line.csv", "--plot", "no/such/dir/line.svg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("velmor: no/such/dir/line.svg: cannot write: ", 0), 0u) << r.err;
  // Names and values that do not read are usage errors, before any fit.
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  // Besides unknown values this covers options that do not go together: a resolution for an .svg,
  // the workbench style for anything but a .png, and a band without a plot. Just the telling part
  // of each message is looked for.
  const Case cases[] = {
      {{"--plot", "line.jpg"}, "--plot writes a name ending in .svg, .pdf or .png"},
      {{"--plot", "line.svg", "--plot-style", "workbench"}, "--plot-style workbench writes a .png"},
      {{"--plot", "line.png", "--plot-style", "fancy"}, "--plot-style is report or workbench"},
      {{"--plot", "line.png", "--plot-size", "12x800"}, "--plot-size is WxH"},
      {{"--plot", "line.png", "--plot-size", "800"}, "--plot-size is WxH"},
      {{"--plot", "line.svg", "--plot-dpi", "300"}, "--plot-dpi belongs to a .png plot"},
      {{"--plot", "line.png", "--band", "wide"}, "--band is confidence, prediction or none"},
      {{"--plot", "line.png", "--plot-log", "z"}, "--plot-log is x, y, xy or none"},
      {{"--band", "none"}, "--band belongs to --plot"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"fit", "line.csv"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    r = Run(words);
    EXPECT_EQ(r.status, 1) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// Follows one user equation through a converged fit, a fit cut short and a set of refused words.
// The points are exact, so the constants to be found are 1.5 and 0.4.
TEST_F(CommandTest, UserEquationFitsSayWhatEndedThem) {
  // Exact points of y = 1.5 e^(0.4 x).
  std::string csv = "x,y\n";
  for (int x = 0; x <= 6; ++x) {
    char row[64];
    std::snprintf(row, sizeof row, "%d,%.17g\n", x, 1.5 * std::exp(0.4 * x));
    csv += row;
  }
  WriteFile("growth.csv", csv);
  // The start values mix c0 and C1 on purpose: the names of constants are accepted in either case.
  CommandResult r = Run({"fit", "growth.csv", "--equation", "Y = C0*EXP(C1*X)", "--method",
                         "pattern", "--start", "c0=1,C1=0.1", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Plain CSV: the header row first, what stopped the fit in its own column.
  EXPECT_EQ(r.out.rfind("file,method,rank,equation,form,criterion,stoppedBy,", 0), 0u) << r.out;
  // The sought text stops at "(after ", so the amount of work the search needed is not fixed by
  // the test.
  EXPECT_NE(r.out.find(",total error,\"no constant moved by more than a relative 1e-12 over a "
                       "whole cycle (after "),
            std::string::npos)
      << r.out;
  // Takes the text from the last mention of the file name, which is the start of the last row and
  // skips the header.
  const std::string row = r.out.substr(r.out.rfind("growth.csv,"));
  EXPECT_EQ(
      row.rfind("growth.csv,user equation (pattern search),1,Y = C0*EXP(C1*X),,total error,", 0),
      0u)
      << row;
  const std::size_t c0 = row.find(",C0,");
  const std::size_t c1 = row.find(",C1,");
  ASSERT_NE(c0, std::string::npos);
  ASSERT_NE(c1, std::string::npos);
  // The value comes after the constant's name; adding 4 steps over ",C0," with both its commas,
  // and stod stops by itself at the comma that ends the number.
  EXPECT_NEAR(std::stod(row.substr(c0 + 4)), 1.5, 1e-8);
  EXPECT_NEAR(std::stod(row.substr(c1 + 4)), 0.4, 1e-8);

  // A sweep limit ends it early, and says so: the fit did not converge.
  r = Run({"fit", "growth.csv", "--equation", "C0*EXP(C1*X)", "--method", "pattern", "--max-sweeps",
           "10"});
  // A fit that was cut short has its own status and, unlike the errors with 1 or 2, still prints
  // its report. The reason must appear in both streams, for a script that keeps only one of them.
  ASSERT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.err.rfind("velmor: growth.csv: did not converge: --max-sweeps reached (after 1", 0),
            0u)
      << r.err;
  EXPECT_NE(r.out.find("\nStopped: --max-sweeps reached (after 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n#1  Y = C0*EXP(C1*X)\n"), std::string::npos) << r.out;

  // These rows are refused before any fit and print no report. In the first, position 11 counts
  // from 1 in the text as typed, "Y = " included, and is the opening bracket after EXP, although
  // the message quotes the equation without "Y = ".
  const StatusCase bad[] = {
      {{"fit", "growth.csv", "--equation", "Y = C0*EXP(C1*X"},
       1,
       "velmor fit: the equation \"C0*EXP(C1*X\" is refused: the bracket at position 11 is "
       "not closed (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "Y = 2*X"},
       1,
       "velmor fit: the equation uses no constant C0..C9 to fit (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "C0*X", "--start", "C1=2"},
       1,
       "velmor fit: --start gives C1, which the equation does not use (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "C0*X", "--start", "C0=1,c0=2"},
       1,
       "velmor fit: --start gives C0 twice (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "C0*X", "--start", "C0"},
       1,
       "velmor fit: --start is C0=value,C1=value,..., not \"C0\" (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "C0*X", "--method", "pattern", "--max-sweeps", "0"},
       1,
       "velmor fit: --max-sweeps is a whole number from 1, not \"0\" (see velmor fit --help)\n"},
      {{"fit", "growth.csv", "--equation", "C0*X", "--method", "pattern", "--seconds", "-1"},
       1,
       "velmor fit: --seconds is a number above 0, not \"-1\" (see velmor fit --help)\n"},
  };
  for (const StatusCase& c : bad) {
    r = Run(c.words);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(CommandTest, AnEquationThatMeetsIllegalMathOperationsSaysSo) {
  // The interactive program follows such a fit with "Illegal Math
  // Operation"; a script is told on standard error, and the fit is still
  // reported, its figures worked out with the guarded replacement values.
  // The pattern search ends at such a point, which is not a converged fit.
  WriteFile("line.csv", "x,y\n1,3\n2,5\n3,7\n4,9\n");
  // The X values are 1 to 4, so X-10 is negative at each point while X-2 is zero at just one. Both
  // must give the same note; the third equation is the straight line through the data and must
  // give none.
  const struct {
    const char* equation;
    bool note;
  } cases[] = {
      {"Y = C0*LN(X-10)", true},  // ln of a negative number at every point
      {"Y = C0/(X-2)", true},     // a division by zero at x = 2
      {"Y = C0*X+C1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equation);
    const CommandResult r =
        Run({"fit", "line.csv", "--equation", c.equation, "--method", "pattern"});
    // The doubtful fits end with status 3 and two lines on standard error, the note and then the
    // reason it did not converge, and the report is printed all the same.
    ASSERT_EQ(r.status, c.note ? 3 : 0) << r.err;
    EXPECT_NE(r.out.find("#1  "), std::string::npos);
    EXPECT_EQ(r.err, c.note ? "velmor: note: line.csv: the equation meets an illegal math "
                              "operation at some points; the workbench's replacement values "
                              "are used there\nvelmor: line.csv: did not converge: the equation "
                              "meets an illegal math operation at the best point found\n"
                            : "");
  }
  // All these runs share one process, so this also shows that a spline on the same file does not
  // inherit a note from the equations fitted before it.
  const CommandResult r = Run({"fit", "line.csv", "--spline", "natural"});
  EXPECT_EQ(r.err, "");
}
}  // namespace
}  // namespace velmor::testing
