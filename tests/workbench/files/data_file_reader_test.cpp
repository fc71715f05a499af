/*
 * Tests how a data file gets from bytes into the workbench, at several depths. Some tests split a
 * text and pass its lines to ReadDataLines, some feed the scan piece by piece, and others run the
 * whole command on real files with queued keys and look at the screen. The round trip writes a
 * workbench out, resets it and reads the text back, which ties the writer to the reader. The tests
 * share the fixture's workbench and change it in place, so a field a test depends on has to be set
 * before the read.
 */
#include "workbench/files/data_file_reader.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "platform/text/upper_case.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/files/data_file_keys.h"
#include "workbench/files/data_file_scan.h"
#include "workbench/files/data_file_writer.h"
#include "workbench/files/read_data_file.h"

namespace velmor::testing {
namespace {

class DataFileReader : public FilesTest {
 protected:
  // Gives each test compiled transposes X and Y to start from, so that one changed or kept by a
  // read can be told apart.
  DataFileReader() { CompileDefaultTransposes(wb); }

  // Splits and reads a text as one whole, without files or keys. The result is that of
  // ReadDataLines, which is false when there are more rows than the table can hold.
  bool Read(const std::string& text, bool append = false) {
    std::vector<std::string> lines;
    EXPECT_TRUE(SplitDataFile(text, lines));
    return ReadDataLines(wb, lines, append);
  }
  // Rows count from 1 as in the table itself, so X(1) is the first row of the file.
  double X(int i) const { return wb.DataSet[kColumnX][static_cast<std::size_t>(i)]; }
  double Y(int i) const { return wb.DataSet[kColumnY][static_cast<std::size_t>(i)]; }
  double W(int i) const { return wb.DataSet[kColumnWeight][static_cast<std::size_t>(i)]; }

  // Fills the table with a pattern that can be checked afterwards: row 3 is X = 3, Y = 7, weight
  // 0.5. NoData is cleared too, because the read command asks whether to append or replace only
  // when data is present.
  void Rows(int count) {
    wb.PointCount = count;
    for (int i = 1; i <= count; ++i) {
      wb.DataSet[kColumnX][static_cast<std::size_t>(i)] = i;
      wb.DataSet[kColumnY][static_cast<std::size_t>(i)] = 2.0 * i + 1.0;
      wb.DataSet[kColumnWeight][static_cast<std::size_t>(i)] = i % 3 == 0 ? 0.5 : 1.0;
    }
    wb.NoData = false;
  }
};

TEST_F(DataFileReader, RowsTakeTheirNumbersByTheTokenizersRules) {
  // The first row has no third number and gets weight 1; the second takes 0.5 as its weight and
  // drops the 9. The lone 7 and the last line add no row, so 1.5E-3 and -2 are row 3 and the count
  // stays at 3.
  EXPECT_TRUE(Read("a\r\nb\r\n3 4\r\n3, 4, 0.5, 9\r\n7\r\n1.5E-3 -2\r\nx=1 y=-2.5e+1\r\n"));
  EXPECT_EQ(wb.VariableName[1], "a");
  ASSERT_EQ(wb.PointCount, 3);
  EXPECT_EQ(W(1), 1.0);
  EXPECT_EQ(X(2), 3.0);
  EXPECT_EQ(W(2), 0.5);
  EXPECT_DOUBLE_EQ(X(3), 0.0015);
  EXPECT_EQ(Y(3), -2.0);
  EXPECT_FALSE(wb.NoData);
}

TEST_F(DataFileReader, FirstLineWithTwoNumbersIsARowAndTheNameStaysNoName) {
  // The first line goes into the table as row 1 instead of naming column 1. The second line is
  // still taken as the name of column 2, and "3 4" becomes row 2.
  EXPECT_TRUE(Read("1 2\nheat\n3 4\n"));
  EXPECT_EQ(wb.VariableName[1], "No Name");
  EXPECT_EQ(wb.VariableName[2], "heat");
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(X(1), 1.0);
}

TEST_F(DataFileReader, KeyLinesAreMatchedInAnyCaseAndTakeTheirValue) {
  wb.Plot.XaxisLabelGiven = true;
  // The values are chosen to be awkward. An empty title is stored as empty, blanks before the
  // subtitle are dropped, 3.6 decimals round to 4, and "oops" leaves UserXmax at 10. "log"
  // followed by a blank does not switch the X axis to logarithmic, while "LOG" does so for Y.
  EXPECT_TRUE(
      Read("a\nb\n1 2\nEnd Of Data\nplottitle=\nGridPattern=maybe\nXaxis=log \nYaxis=LOG\n"
           "SubTitle=  Second Run\nUserXmax=oops\nXdataDecimalP=3.6\nNterms=12\n"));
  EXPECT_EQ(wb.Plot.PlotTitle, "");
  EXPECT_TRUE(wb.Plot.GridPattern);
  EXPECT_FALSE(wb.Plot.XaxisLog);
  EXPECT_TRUE(wb.Plot.YaxisLog);
  EXPECT_EQ(wb.Plot.SubTitle, "Second Run");
  EXPECT_TRUE(wb.Plot.SubTitleGiven);
  EXPECT_EQ(wb.Plot.UserXmax, 10.0);
  EXPECT_EQ(wb.Formats.XdataDecimalP, 4);
  EXPECT_FALSE(wb.Plot.XaxisLabelGiven);  // cleared by the reader, not in the file
}

TEST_F(DataFileReader, OutOfRangeCodesReadAsTheLowEnd) {
  // Nterms=12, Function=0 and Xtran=10 each come back as 1, while Ytran=3 is kept. As Nterms then
  // counts one term, a single group of function, X transform and coefficient completes the
  // equation.
  EXPECT_TRUE(
      Read("a\nb\nKindEqn=LinearCombo\ny = c1\nYtran=3\nNterms=12\nFunction=0\n"
           "Xtran=10\nc1=2.5\n"));
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.CandidateCount, 1);
  EXPECT_EQ(wb.Candidates[1].Ytran, 3);
  EXPECT_EQ(wb.Candidates[1].Nterms, 1);
  EXPECT_EQ(wb.Candidates[1].Function[1], 1);
  EXPECT_EQ(wb.Candidates[1].Xtran[1], 1);
  EXPECT_EQ(wb.Candidates[1].Coef[1], 2.5);
}

TEST_F(DataFileReader, EquationCutShortByTheEndOfFileIsNotTaken) {
  // Nterms promises three terms but the text ends within the first, so not even the part already
  // read may become a candidate.
  EXPECT_TRUE(Read("a\nb\nKindEqn=LinearCombo\ny = c1\nYtran=1\nNterms=3\nFunction=1\n"));
  EXPECT_TRUE(wb.NoEquation);
  EXPECT_EQ(wb.CandidateCount, 0);
}

TEST_F(DataFileReader, UserEquationThatDoesNotCompileKeepsThePreviousOne) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "C1*X"));
  // A formula that fails must not end the read: the key line after it still has to take effect.
  EXPECT_TRUE(Read("a\nb\nKindEqn=UserDefined\nY=ZZ*X\nPlotTitle=after\n"));
  EXPECT_EQ(wb.UserEquation, "C1*X");
  EXPECT_TRUE(wb.NoEquation);
  EXPECT_EQ(wb.Plot.PlotTitle, "after");
}

TEST_F(DataFileReader, MoreThanTwoHundredRowsStopsAtTheExtraRow) {
  std::string text = "a\nb\n";
  // Row 201 does not fit, so the read ends there and returns false. The title after the rows is
  // therefore not reached, and the first 200 rows stay in the table.
  for (int i = 1; i <= 205; ++i) text += std::to_string(i) + " 1\n";
  text += "PlotTitle=never\n";
  EXPECT_FALSE(Read(text));
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(X(200), 200.0);
  EXPECT_NE(wb.Plot.PlotTitle, "never");
}

TEST_F(DataFileReader, ExactlyTwoHundredRowsStillReadTheKeyLines) {
  Rows(200);
  wb.Plot.PlotTitle = "full table";
  const std::string text = DataFileText(wb);
  // Cleared once the text has been made, so the title found afterwards can only have come from the
  // text.
  wb.Plot.PlotTitle.clear();
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(wb.Plot.PlotTitle, "full table");
}

TEST_F(DataFileReader, AppendAddsRowsAndNamesButNoKeys) {
  Rows(2);
  wb.Plot.PlotTitle = "kept";
  // Starting from 2 rows, "5 6" becomes row 3. The title line is not read as a key when appending,
  // but its numbers 3 and 4 make row 4.
  EXPECT_TRUE(Read("p\nq\n5 6\nPlotTitle=run 3 4\n", true));
  EXPECT_EQ(wb.VariableName[1], "p");
  EXPECT_EQ(wb.PointCount, 4);
  EXPECT_EQ(X(3), 5.0);
  EXPECT_EQ(X(4), 3.0);  // the title's two numbers make a row
  EXPECT_EQ(wb.Plot.PlotTitle, "kept");
  EXPECT_TRUE(wb.DataChanged);

  // One place is left: "1 1" fills row 200, and "2 2" makes the read return false.
  Rows(199);
  EXPECT_FALSE(Read("p\nq\n1 1\n2 2\n", true));
  EXPECT_EQ(wb.PointCount, 200);
}

TEST_F(DataFileReader, ReplaceEmptiesTheTableAndClearsDataChanged) {
  Rows(5);
  wb.DataChanged = true;
  EXPECT_TRUE(Read("p\nq\n5 6\n"));
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_FALSE(wb.DataChanged);
}

TEST_F(DataFileReader, LinesAreCutAndCtrlZEndsTheFile) {
  std::vector<std::string> lines;
  // The literal is split after \x1a because a hex escape takes in every hex digit that follows,
  // and the 3 would become part of it. The first line of 300 characters is cut to 160, and
  // everything from Ctrl-Z on is dropped.
  ASSERT_TRUE(SplitDataFile(std::string(300, 'n') + "\r\nb\r\n1 2\x1a"
                                                    "3 4\n",
                            lines));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 160u);
  EXPECT_EQ(lines[2], "1 2");
  // NOLINTNEXTLINE(bugprone-string-constructor): the length takes the NUL in
  EXPECT_FALSE(SplitDataFile(std::string("a\nb\n1\0 2\n", 10), lines));
}

// Every kind of equation, the data, names, plot settings, formats and
// transposes survive a save and a read.
struct RoundTripCase {
  const char* name;
  std::optional<EquationForm> kind;  // none: no equation
};

class RoundTrip : public DataFileReader, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, WholePieceOfWorkComesBack) {
  Rows(7);
  // A very small and a long value, both compared exactly after the read: a writer that rounded to
  // a few digits would fail here.
  wb.DataSet[kColumnY][2] = -1.25e-7;
  wb.DataSet[kColumnX][3] = 98765432.125;
  wb.VariableName[1] = "depth (m)";
  wb.VariableName[2] = "pressure";
  // A reference, not a copy: it still means wb.Plot after the reset below, so the checks at the
  // end see what the read put there.
  PlotSettings& p = wb.Plot;
  p.PlotTitle = "Test Title";
  p.SubTitleGiven = true;
  p.SubTitle = "Sub";
  p.XaxisLabelGiven = true;
  p.XaxisLabel = "depth";
  // No label is given for this axis, and it is expected back as the text "none" with the flag
  // still false.
  p.YaxisLabelGiven = false;
  p.XaxisLog = true;
  p.GridPattern = false;
  p.UserSizedXrange = true;
  p.UserXmin = -3.5;
  p.UserXmax = 1e9;
  p.PlotFullXrange = true;
  p.ProgCalcsYrange = false;
  p.UserYmin = 0.001;
  p.UserYmax = 12.0;
  p.LimitYrange = false;
  // In order: the switch, then the decimals for X data, Y data, transformed X and transformed Y,
  // as the checks at the end take them apart.
  wb.Formats = DisplayFormats{true, 3, 4, -1, 0};
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "ln(x)"));
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "y*x"));
  wb.FitCriteria = true;
  const std::optional<EquationForm> kind = GetParam().kind;
  if (kind == kLinearCombination) {
    wb.NoEquation = false;
    wb.EquationKind = kLinearCombination;
    wb.CandidateCount = 3;
    // The chosen equation is row 2 of three. The file carries only the chosen one, so after the
    // read it stands in row 1, with a count of 1 and the pointer at 1.
    wb.EquationPointer[1] = 2;
    auto& row = wb.Candidates[2];
    row.Ytran = 3;
    row.Nterms = 3;
    for (std::size_t s = 1; s <= 3; ++s) {
      row.Function[s] = static_cast<int>(s) + 1;
      row.Xtran[s] = static_cast<int>(s) * 2;
      // Gives -1/7, -1/14 and -1/21, none of which has a finite decimal form, so the rounding in
      // the file does show.
      row.Coef[s] = -1.0 / static_cast<double>(s * 7);
    }
  } else if (kind == kUserDefined) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "c0+c2*x^2"));
    wb.NoEquation = false;
    wb.EquationKind = kUserDefined;
    wb.UserConstant[0] = 1.0 / 3.0;
    wb.UserConstant[2] = -6.02e23;
  } else if (kind == kSpline) {
    wb.NoEquation = false;
    wb.EquationKind = kSpline;
  }
  const std::string text = DataFileText(wb);
  // Copies, since the reset below wipes both the candidate table and the constants that the
  // results are compared with.
  const CandidateRow saved = wb.Candidates[static_cast<std::size_t>(wb.EquationPointer[1])];
  const auto constants = wb.UserConstant;

  // What a fresh run knows.
  wb.Plot = PlotSettings{};
  wb.Formats = DisplayFormats{};
  wb.PointCount = 0;
  wb.NoData = true;
  wb.VariableName = {"", "x data", "y data"};
  wb.IndependentVar = 1;
  wb.DependentVar = 2;
  wb.NoEquation = true;
  wb.EquationKind = kLinearCombination;
  wb.CandidateCount = 0;
  wb.EquationPointer[1] = 1;
  wb.Candidates = CandidateTable{};
  wb.UserEquation.clear();
  wb.UserConstant.fill(1.0);
  wb.ConstantUsedSaved.fill(false);
  wb.XdataTranspose = "x";
  wb.YdataTranspose = "y";
  // The texts alone are not enough: the compiled transposes must go back to X and Y too, or LN(X)
  // would still be in force before the read.
  CompileDefaultTransposes(wb);
  wb.FitCriteria = false;
  ASSERT_TRUE(Read(text));

  EXPECT_EQ(wb.PointCount, 7);
  EXPECT_EQ(wb.DataSet[kColumnY][2], -1.25e-7);
  EXPECT_EQ(wb.DataSet[kColumnX][3], 98765432.125);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(W(i), i % 3 == 0 ? 0.5 : 1.0);
  EXPECT_EQ(wb.VariableName[1], "depth (m)");
  EXPECT_EQ(wb.VariableName[2], "pressure");
  EXPECT_EQ(p.PlotTitle, "Test Title");
  EXPECT_EQ(p.SubTitle, "Sub");
  EXPECT_TRUE(p.SubTitleGiven);
  EXPECT_EQ(p.XaxisLabel, "depth");
  EXPECT_TRUE(p.XaxisLabelGiven);
  EXPECT_EQ(p.YaxisLabel, "none");
  EXPECT_FALSE(p.YaxisLabelGiven);
  EXPECT_TRUE(p.XaxisLog);
  EXPECT_FALSE(p.YaxisLog);
  EXPECT_FALSE(p.GridPattern);
  EXPECT_TRUE(p.UserSizedXrange);
  EXPECT_EQ(p.UserXmin, -3.5);
  EXPECT_EQ(p.UserXmax, 1e9);
  EXPECT_TRUE(p.PlotFullXrange);
  EXPECT_FALSE(p.ProgCalcsYrange);
  EXPECT_EQ(p.UserYmin, 0.001);
  EXPECT_EQ(p.UserYmax, 12.0);
  EXPECT_FALSE(p.LimitYrange);
  EXPECT_TRUE(wb.Formats.SetDecimalPoints);
  EXPECT_EQ(wb.Formats.XdataDecimalP, 3);
  EXPECT_EQ(wb.Formats.YdataDecimalP, 4);
  EXPECT_EQ(wb.Formats.XtranDecimalP, -1);
  EXPECT_EQ(wb.Formats.YtranDecimalP, 0);
  EXPECT_EQ(wb.IndependentVar, 2);
  EXPECT_EQ(wb.DependentVar, 1);
  EXPECT_EQ(wb.XdataTranspose, "LN(X)");
  EXPECT_EQ(wb.YdataTranspose, "Y*X");
  // FitCriteria travels with the equation section only.
  EXPECT_EQ(wb.FitCriteria, kind.has_value());
  if (kind == kLinearCombination) {
    EXPECT_FALSE(wb.NoEquation);
    EXPECT_EQ(wb.EquationKind, kLinearCombination);
    EXPECT_EQ(wb.CandidateCount, 1);
    EXPECT_EQ(wb.EquationPointer[1], 1);
    const CandidateRow& row = wb.Candidates[1];
    EXPECT_EQ(row.Ytran, saved.Ytran);
    EXPECT_EQ(row.Nterms, saved.Nterms);
    for (std::size_t s = 1; s <= 3; ++s) {
      EXPECT_EQ(row.Function[s], saved.Function[s]);
      EXPECT_EQ(row.Xtran[s], saved.Xtran[s]);
      // The file keeps 15 significant digits.
      EXPECT_NEAR(row.Coef[s], saved.Coef[s], 1e-14 * std::fabs(saved.Coef[s]));
    }
  } else if (kind == kUserDefined) {
    EXPECT_FALSE(wb.NoEquation);
    EXPECT_EQ(wb.EquationKind, kUserDefined);
    EXPECT_EQ(wb.UserEquation, "C0+C2*X^2");
    // Rounding to 15 significant digits changes a number by at most 5 parts in 1e15, so a relative
    // tolerance of 1e-14 is enough and still catches a lost digit.
    EXPECT_NEAR(wb.UserConstant[0], constants[0], 1e-14 * std::fabs(constants[0]));
    EXPECT_NEAR(wb.UserConstant[2], constants[2], 1e-14 * std::fabs(constants[2]));
    // The flags were cleared above, so this one was set again when the equation was compiled
    // during the read.
    EXPECT_TRUE(wb.ConstantUsedSaved[2]);
  } else {
    // Neither a spline nor no equation is carried by the file.
    EXPECT_TRUE(wb.NoEquation);
  }
}

INSTANTIATE_TEST_SUITE_P(EachEquationKind, RoundTrip,
                         ::testing::Values(RoundTripCase{"LinearCombo", kLinearCombination},
                                           RoundTripCase{"UserDefined", kUserDefined},
                                           RoundTripCase{"Spline", kSpline},
                                           RoundTripCase{"None", std::nullopt}),
                         [](const auto& test) { return std::string(test.param.name); });

// Runs the command as a user meets it. Keys are queued first, and Runs returns false when the
// command still waits for a key after the last one.
class ReadDataFileCommand : public DataFileReader {};

TEST_F(ReadDataFileCommand, ReadsTheChosenFileUnderItsOwnName) {
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so its
  // text is on disk before the command reads it.
  std::ofstream(root + "Run.x_y") << "a\r\nb\r\n1 2\r\n";
  Key('A');  // the chooser's first entry
  ASSERT_TRUE(Runs([&] { ReadDataFile(wb); }));
  EXPECT_EQ(wb.LastFileName, root + "Run.x_y");
  EXPECT_EQ(wb.PointCount, 1);
  EXPECT_FALSE(wb.NoData);
}

TEST_F(ReadDataFileCommand, AppendIsChosenWhenDataIsPresent) {
  // Rows has cleared NoData, so the append or replace menu comes up first and takes one key before
  // the chooser takes the second.
  Rows(3);
  std::ofstream(root + "more.X_Y") << "a\r\nb\r\n1 2\r\n";
  Key('A');  // "Append new data"
  Key('A');  // the chooser's first entry
  ASSERT_TRUE(Runs([&] { ReadDataFile(wb); }));
  EXPECT_EQ(wb.PointCount, 4);
  EXPECT_TRUE(wb.DataChanged);
}

TEST_F(ReadDataFileCommand, EscapeLeavesTheDataAlone) {
  Rows(3);
  wb.DataChanged = true;
  std::ofstream(root + "more.X_Y") << "a\r\nb\r\n1 2\r\n";
  // Two keys, one for each question: the first picks replacing, and Escape at the warning ends the
  // command before any file is chosen.
  Key('R');  // replace
  Key(27);   // at "Present Data Will Be LOST if not saved"
  ASSERT_TRUE(Runs([&] { ReadDataFile(wb); }));
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(ReadDataFileCommand, BinaryFileIsRefusedAndChangesNothing) {
  Rows(3);
  // The length of 11 takes in the two NULs and the byte after them; without it the string would
  // end at the first NUL and the file would be an ordinary one with a single row.
  std::ofstream(root + "junk.X_Y") << std::string("a\nb\n1 2\n\0\0\x7f", 11);
  // The notice for a file that cannot be read depends on this code as well, so it is set to a
  // known value first.
  wb.SearchError = 0;
  // Answers the notice, which stays on the screen until a key is hit.
  Key('\r');
  ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadDataFileAt(wb, root + "junk.X_Y", false)); }));
  EXPECT_TRUE(ScreenShows("NOT A DATA FILE"));
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(ReadDataFileCommand, MissingFileShowsItsNameAndFileNotFound) {
  Rows(3);
  wb.SearchError = 0;
  Key('\r');
  ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadDataFileAt(wb, root + "gone.X_Y", false)); }));
  EXPECT_TRUE(ScreenShows("gone.X_Y"));
  EXPECT_TRUE(ScreenShows("FILE NOT FOUND"));
  EXPECT_TRUE(ScreenShows(" no such file or directory "));
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(ReadDataFileCommand, TooManyRowsShowsTheNotice) {
  std::ofstream out(root + "big.X_Y");
  out << "a\nb\n";
  for (int i = 0; i < 250; ++i) out << i << " 1\n";
  // This stream has a name and would live to the end of the test, so it is closed here to get all
  // its rows onto the disk.
  out.close();
  // The command returns true although the file was cut, because the first 200 rows were taken. No
  // key is queued, so the notice must not wait for one.
  ASSERT_TRUE(Runs([&] { EXPECT_TRUE(ReadDataFileAt(wb, root + "big.X_Y", false)); }));
  EXPECT_TRUE(ScreenShows(" .. file too large .. "));
  EXPECT_EQ(wb.PointCount, 200);
}

TEST_F(DataFileReader, CrLfAndCrAloneEndLinesAlike) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    // Comparing with a std::string compares the characters; two plain pointers would be compared
    // by address.
    SCOPED_TRACE(end == std::string("\r") ? "CR" : end == std::string("\n") ? "LF" : "CR LF");
    const std::string e = end;
    EXPECT_TRUE(Read("a" + e + "b" + e + "1 2" + e + "3 4" + e + "5 6" + e + "End Of Data" + e +
                     "PlotTitle=three" + e));
    // Every pass replaces the table, so the count stays at 3 and does not grow from one line end
    // to the next.
    EXPECT_EQ(wb.PointCount, 3);
    EXPECT_EQ(X(3), 5.0);
    EXPECT_EQ(wb.VariableName[2], "b");
    EXPECT_EQ(wb.Plot.PlotTitle, "three");
  }
}

TEST(DataFileKeys, TheTableServesWriterAndReader) {
  // Every key the writer puts after "End Of Data" is one the reader knows,
  // in any case; the equation section's own keys are not settings.
  std::vector<std::string> names;
  for (const DataFileKey& key : SettingKeys()) {
    names.push_back(key.name);
    // Compares addresses, not contents: the lookup must return the entry of the table itself, so
    // that the writer and the reader share one definition of a key.
    EXPECT_EQ(FindDataFileKey(platform::UpperCase(key.name)), &key) << key.name;
  }
  EXPECT_EQ(names.size(), 23u);
  EXPECT_EQ(names.front(), "PlotTitle");
  EXPECT_EQ(names.back(), "YdataTranspose");
  EXPECT_EQ(FindDataFileKey("FITCRITERIA"), &FitCriteriaKey());
  EXPECT_EQ(FindDataFileKey("KINDEQN"), nullptr);
  EXPECT_EQ(FindDataFileKey("C1"), nullptr);
  EXPECT_EQ(FindDataFileKey("PlotTitle"), nullptr);  // the reader compares upper case
}

// The scan takes a file's lines only as far as the reader will use them.
std::vector<std::string> RowsText(int count) {
  // Two name lines come first, so 200 rows make 202 lines. Row i holds i and 2i, which lets a test
  // tell which rows arrived.
  std::vector<std::string> lines = {"x", "y"};
  for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i) + " " + std::to_string(2 * i));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

// Feeds the bytes as a file read in pieces would. Feed returns false once the scan needs no more,
// and the loop then stops without Finish; otherwise Finish closes the input, including a last line
// that has no line end.
DataFileScan Scanned(const std::string& bytes, bool append, std::size_t piece) {
  DataFileScan scan(append);
  bool more = true;
  for (std::size_t at = 0; more && at < bytes.size(); at += piece)
    more = scan.Feed(std::string_view(bytes).substr(at, piece));
  if (more) scan.Finish();
  return scan;
}

TEST(DataFileScan, StopsAfterTheRowBeyondTheTable) {
  struct Case {
    const char* name;
    std::string bytes;
    bool append;
    bool cut_short;
    bool not_data;
    // An upper bound, not an exact count, since the scan may collect some lines beyond the last
    // one needed before it stops.
    std::size_t lines_at_most;
  };
  std::vector<std::string> keys = RowsText(200);
  keys.push_back("End Of Data");
  // The title holds two numbers. When replacing it is a setting, and 2 names, 200 rows and 2 key
  // lines give 204 lines; when appending it counts as row 201 and the scan is cut short.
  keys.push_back("PlotTitle=full 1 2");
  const Case cases[] = {
      {"a million rows", Joined(RowsText(1000000)), false, true, false, 202 + 8192},
      {"exactly 200 rows and keys", Joined(keys), false, false, false, 204},
      {"201 rows", Joined(RowsText(201)), false, true, false, 203},
      {"a key line with two numbers counts when appending", Joined(keys) + "9 9\r\n", true, true,
       false, 205},
      {"NUL", "a\r\nb\r\n1 2\r\n" + std::string(1, '\0'), false, false, true, 9},
      {"no rows in many lines", Joined(std::vector<std::string>(30000, "note=1")), false, false,
       true, DataFileScan::kMostLines + 8192},
      {"no rows in one huge line", std::string(DataFileScan::kMostBytes + 70000, 'z'), false, false,
       true, 1},
  };
  for (const Case& c : cases) {
    // Pieces of 7 bytes break rows and CR LF pairs in the middle, while pieces of 65536 hold many
    // lines at once. The outcome must not depend on where the input is cut.
    for (std::size_t piece : {std::size_t{7}, std::size_t{65536}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      const DataFileScan scan = Scanned(c.bytes, c.append, piece);
      EXPECT_EQ(scan.CutShort(), c.cut_short);
      EXPECT_EQ(scan.NotADataFile(), c.not_data);
      EXPECT_LE(scan.Lines().size(), c.lines_at_most);
      // Holds for the single huge line too: a line is cut to kMaxText however long it is in the
      // file.
      for (const auto& line : scan.Lines()) EXPECT_LE(line.size(), std::size_t{kMaxText});
    }
  }
}

TEST(DataFileScan, CtrlZEndsTheLastLineToo) {
  // One byte at a time, Ctrl-Z arrives on its own; with 100 the whole text comes in a single
  // piece, so the rest of the line has to be dropped within it.
  for (std::size_t piece : {std::size_t{1}, std::size_t{100}}) {
    const DataFileScan scan = Scanned(
        "a\nb\n1 2\x1a"
        "3 4\n",
        false, piece);
    EXPECT_EQ(scan.Lines(), (std::vector<std::string>{"a", "b", "1 2"})) << piece;
    EXPECT_FALSE(scan.CutShort());
  }
}

TEST_F(DataFileReader, AMillionRowsReadTheFirstTwoHundred) {
  const DataFileScan scan = Scanned(Joined(RowsText(1000000)), false, 65536);
  // The scan's own finding is handed on, so the reader returns false for a table that was cut
  // short.
  EXPECT_FALSE(ReadDataLines(wb, scan.Lines(), false, scan.CutShort()));
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(Y(200), 400.0);
}

TEST_F(ReadDataFileCommand, FifteenMegabytesOfRowsShowTooLarge) {
  {
    std::ofstream out(root + "huge.X_Y", std::ios::binary);
    out << "x\r\ny\r\n";
    for (int i = 1; i <= 1000000; ++i) out << i << ".25 " << 2 * i << ".5\r\n";
  }
  // Makes sure that the file really is as large as the test's name says; the braces above closed
  // the stream, so its size is final.
  ASSERT_GT(std::filesystem::file_size(root + "huge.X_Y"), 15000000u);
  ASSERT_TRUE(Runs([&] { EXPECT_TRUE(ReadDataFileAt(wb, root + "huge.X_Y", false)); }));
  EXPECT_TRUE(ScreenShows(" .. file too large .. "));
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(X(200), 200.25);
}

TEST_F(ReadDataFileCommand, OversizedJunkIsNoDataFile) {
  Rows(3);
  // 5 << 20 is 5,242,880 bytes without a line end or a number, so no row can ever be found in it.
  std::ofstream(root + "junk.X_Y") << std::string(5 << 20, 'j');
  wb.SearchError = 0;
  Key('\r');
  ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadDataFileAt(wb, root + "junk.X_Y", false)); }));
  EXPECT_TRUE(ScreenShows("NOT A DATA FILE"));
  EXPECT_EQ(wb.PointCount, 3);
}

// A row's number that does not read counts as 0; its message stays on the
// screen until a key, since the next screen would wipe it unseen.
TEST_F(ReadDataFileCommand, ANumberThatDoesNotReadStaysInViewUntilAKey) {
  std::ofstream(root + "typo.X_Y", std::ios::binary) << "a\r\nb\r\n1 2\r\n2 4..5\r\n3 6\r\n";
  // No key is queued, so false is the wanted result here: the command is still waiting with the
  // message in view. The rows are in the table already, the faulty one with Y = 0.
  ASSERT_FALSE(Runs([&] { ReadDataFileAt(wb, root + "typo.X_Y", false); }));
  EXPECT_TRUE(ScreenShows("Error in number --> 4..5"));
  EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));
  EXPECT_EQ(wb.PointCount, 3);
  EXPECT_EQ(wb.DataSet[kColumnY][2], 0.0);

  // Every number read: no wait.
  std::ofstream(root + "fine.X_Y", std::ios::binary) << "a\r\nb\r\n1 2\r\n2 4.5\r\n";
  ASSERT_TRUE(Runs([&] { EXPECT_TRUE(ReadDataFileAt(wb, root + "fine.X_Y", false)); }));
}

TEST_F(DataFileReader, TheFirstThingThatCannotBeTakenIsNotedWithItsLine) {
  const struct {
    const char* text;
    bool append;
    int line;
    const char* problem;
    bool formula;
  } cases[] = {
      {"a\nb\n1 2\n3 4\nEnd Of Data\nXdataTranspose=LN(X)\n", false, 0, "", false},
      {"a\nb\n1 2\n2 4..5\n3 1.2.3\n", false, 4, "4..5", false},
      {"1 2X\nb\n1 2\n", false, 1, "2X", false},  // a first line that is a row
      {"a\nb\n1 2\n2 3\n7 1E--2\n", true, 5, "1E--2", false},
      {"a\nb\n1 2\nEnd Of Data\nXdataTranspose=ln(x\nYdataTranspose=Q\n", false, 5, "ln(x", true},
      {"a\nb\n1 2\nKindEqn=UserDefined\nY=C0*(X\n", false, 5, "C0*(X", true},
      // Appending interprets no key lines.
      {"a\nb\n1 2\nXdataTranspose=ln(x\n", true, 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitDataFile(c.text, lines));
    ReadProblem problem;
    // Emptied for each case, because the appending ones would otherwise add to the rows of the
    // case before.
    wb.PointCount = 0;
    ReadDataLines(wb, lines, c.append, false, &problem);
    EXPECT_EQ(problem.line, c.line);
    EXPECT_EQ(problem.text, c.problem);
    EXPECT_EQ(problem.formula, c.formula);
  }
  // The transpose that did not compile left the one before it.
  EXPECT_EQ(wb.XdataTranspose, "LN(X)");
}

TEST_F(ReadDataFileCommand, CrOnlyFileReadsEveryPoint) {
  std::ofstream(root + "mac.X_Y", std::ios::binary) << "a\rb\r1 2\r3 4\r5 6\r";
  ASSERT_TRUE(Runs([&] { EXPECT_TRUE(ReadDataFileAt(wb, root + "mac.X_Y", false)); }));
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(ReadDataFileCommand, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  // A named pipe would hang an ordinary open until something writes to it.
  Rows(3);
  // Nothing ever writes to this pipe, so a command that opened it in the ordinary way would never
  // come back and the test would hang.
  ASSERT_EQ(::mkfifo((root + "pipe.X_Y").c_str(), 0600), 0);
  Directory("OLD.X_Y");
  for (const char* name : {"pipe.X_Y", "OLD.X_Y"}) {
    SCOPED_TRACE(name);
    wb.SearchError = 0;
    // Wipes the notice of the previous pass, which would otherwise satisfy the checks below by
    // itself.
    console.Screen().ClearWindow();
    Key('\r');
    ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadDataFileAt(wb, root + name, false)); }));
    // One notice that says what it is: no "FILE NOT FOUND" for a file
    // that is there.
    EXPECT_TRUE(ScreenShows("file = "));
    EXPECT_TRUE(ScreenShows("NOT A DATA FILE"));
    EXPECT_TRUE(ScreenShows(" not a regular file "));
    EXPECT_FALSE(ScreenShows("FILE NOT FOUND"));
    EXPECT_EQ(wb.PointCount, 3);
  }
}

TEST_F(ReadDataFileCommand, UnreadableFileShowsThePartsLineAndTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files of any mode";
  std::ofstream(root + "secret.X_Y") << "a\nb\n1 2\n";
  ::chmod((root + "secret.X_Y").c_str(), 0);
  // The search code selects the title and the line of the notice: 0 gives "file = " and FILE NOT
  // FOUND, 3 a FILE ERROR with PATH NOT FOUND, and 5 one with ACCESS DENIED. The reason below
  // comes from the failed open itself, so it is "permission denied" each time.
  struct Case {
    int search_error;
    const char* title;
    const char* line;
  };
  for (const Case c :
       {Case{0, "file = ", "FILE NOT FOUND"}, Case{3, "FILE ERROR", "PATH NOT FOUND"},
        Case{5, "FILE ERROR", "ACCESS DENIED"}}) {
    SCOPED_TRACE(c.line);
    wb.SearchError = c.search_error;
    console.Screen().ClearWindow();
    Key('\r');
    ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadDataFileAt(wb, root + "secret.X_Y", false)); }));
    EXPECT_TRUE(ScreenShows(c.title));
    EXPECT_TRUE(ScreenShows(c.line));
    EXPECT_TRUE(ScreenShows(" permission denied "));
    EXPECT_FALSE(ScreenShows("FILE NOT READABLE"));
  }
}

}  // namespace
}  // namespace velmor::testing
