/*
 * Checks how a piece of work in wb becomes a data file, from single numbers and file names up to
 * whole saves. DataFileText gives the complete text, and the tests that compare it with literal
 * strings pin its layout; the save tests then compare the bytes on disk with that same function.
 * Those tests queue their keys before Runs starts the save, and afterwards look at the abandoned
 * flag, the screen and the directory. SaveDataFile takes the name from the typed keys, while
 * WriteDataFile starts from wb.SaveFileName, so tests of the writing step alone set that field.
 */
#include "workbench/files/data_file_writer.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "files_fixture.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_number_format.h"
#include "workbench/files/save_data_file.h"

namespace velmor::testing {
namespace {

// Binary mode keeps the CR LF pairs, which the comparisons with DataFileText depend on. A file
// that cannot be opened gives an empty string, so a missing file shows up as a mismatch, not as an
// error of its own.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// How many entries a directory holds, to show a failed save left no
// temporary file behind.
std::ptrdiff_t EntriesIn(const std::string& directory) {
  // The default-constructed iterator is the end. The count does not descend into subdirectories,
  // but it includes names that start with a dot, as the temporary files of a save do.
  return std::distance(std::filesystem::directory_iterator(directory),
                       std::filesystem::directory_iterator());
}

// A value with its expected text; text may leave out leading blanks, since the loop that uses it
// pads on the left to the full width of 22.
struct NumberCase {
  double x;
  const char* text;
};

// The cases stand on both sides of each switch: 1234567 is still fixed and 12345678 is scientific,
// 0.00012 is still fixed and 0.00009 is scientific. Fixed numbers lose decimals as the whole part
// grows, so 1234567 keeps 8 where 1.5 has 14.
TEST(DataNumberFormat, FixedBetweenOrdersMinusThreeAndSixElseScientific) {
  const NumberCase cases[] = {
      {0.0, "    0.00000000000000"},
      {1.5, "    1.50000000000000"},
      {-2.25, "   -2.25000000000000"},
      {1234567.0, "      1234567.00000000"},  // seven digits: 8 decimals
      {12345678.0, " 1.2345678000000E+0007"},
      {0.00012, "  0.00012000000000000"},
      {0.00009, " 9.0000000000000E-0005"},
      {-1.0e-20, "-1.0000000000000E-0020"},
      {1.0e300, " 1.0000000000000E+0300"},
  };
  for (const auto& c : cases) {
    // An expected text must not exceed 22 characters: the subtraction is unsigned and would wrap
    // round to a huge count of blanks.
    EXPECT_EQ(FormatDataNumber(c.x), std::string(22 - std::string(c.text).size(), ' ') + c.text)
        << c.x;
    EXPECT_EQ(FormatDataNumber(c.x).size(), 22u) << c.x;
  }
  // Coefficients are scientific whatever their size, with a blank in the place of a plus sign.
  // Infinity has no digits to write, so it comes out as the largest finite double.
  EXPECT_EQ(CoefficientText(-3.5), "-3.50000000000000E+0000");
  EXPECT_EQ(CoefficientText(0.0), " 0.00000000000000E+0000");
  EXPECT_EQ(CoefficientText(1.0 / 0.0), " 1.79769313486232E+0308");
}

// A code is rounded to the nearest integer, 3.4 to 3 and 8.6 to 9. Anything outside the range
// falls to the low end, not to the nearer one: 12 in 1 to 9 gives 1. The same holds for 1e300,
// which no int can hold, and for NaN.
TEST(DataNumberFormat, CodeInRangeGivesTheLowEndOutsideTheRange) {
  EXPECT_EQ(CodeInRange(1, 9, 3.4), 3);
  EXPECT_EQ(CodeInRange(1, 9, 8.6), 9);
  EXPECT_EQ(CodeInRange(1, 9, 12.0), 1);
  EXPECT_EQ(CodeInRange(1, 12, 0.0), 1);
  EXPECT_EQ(CodeInRange(1, 9, 1e300), 1);
  EXPECT_EQ(CodeInRange(1, 9, 0.0 / 0.0), 1);
}

// An empty result means the name was refused, and dot tells why: true for a typed extension, false
// for a name that ends in a slash. The call with "sub/" follows one that set dot, so it also shows
// that the flag is cleared each time.
TEST(DataFileName, CompletesWithDirectoryAndExtension) {
  bool dot = false;
  EXPECT_EQ(CompleteSaveName("ab", "/d/", "", dot), "/d/ab.X_Y");
  EXPECT_EQ(CompleteSaveName("/e/run", "/d/", "", dot), "/e/run.X_Y");
  EXPECT_EQ(CompleteSaveName("sub/run", "/d/", "", dot), "/d/sub/run.X_Y");
  // Return after reading run.x_y saves over that very file.
  EXPECT_EQ(CompleteSaveName("/d/run", "/d/", "/d/run.x_y", dot), "/d/run.x_y");
  EXPECT_FALSE(dot);
  EXPECT_EQ(CompleteSaveName("run.dat", "/d/", "", dot), "");
  EXPECT_TRUE(dot);
  EXPECT_EQ(CompleteSaveName("sub/", "/d/", "", dot), "");
  EXPECT_FALSE(dot);
}

// Adds a small shared set of data to FilesTest; each test builds on it and sets only the fields it
// is about.
class DataFileWriter : public FilesTest {
 protected:
  // Points and names count from 1. The two rows differ on purpose: the weight of 1 in the first is
  // written as blank, the 0.5 in the second is written out, and 40000000 is large enough to take
  // the scientific form.
  void SmallPieceOfWork() {
    wb.VariableName[1] = "time";
    wb.VariableName[2] = "heat";
    wb.PointCount = 2;
    wb.DataSet[kColumnX][1] = 1.0;
    wb.DataSet[kColumnY][1] = -2.5;
    wb.DataSet[kColumnWeight][1] = 1.0;
    wb.DataSet[kColumnX][2] = 2.0;
    wb.DataSet[kColumnY][2] = 40000000.0;
    wb.DataSet[kColumnWeight][2] = 0.5;
    wb.NoData = false;
  }
};

// Pins the order of the lines, the CR LF ends and the column widths. In a data row each number
// takes 22 places with a blank between columns; a weight of 1 leaves its column empty, so the
// first row ends in two blanks.
TEST_F(DataFileWriter, WritesTheWholeFileLineByLine) {
  SmallPieceOfWork();
  wb.Plot.SubTitleGiven = true;
  wb.Plot.SubTitle = "run 1";
  wb.NoEquation = false;
  wb.EquationKind = kLinearCombination;
  wb.CandidateCount = 1;
  // The equation to be written is reached through the pointer: entry 1 names candidate 1, whose
  // two terms become c1 and c2 in the file.
  wb.EquationPointer[1] = 1;
  auto& row = wb.Candidates[1];
  row.Ytran = 1;
  row.Nterms = 2;
  row.Function[1] = 1;
  row.Xtran[1] = 1;
  row.Coef[1] = 0.5;
  row.Function[2] = 2;
  row.Xtran[2] = 1;
  row.Coef[2] = -2.0;
  const std::string expected =
      "time\r\n"
      "heat\r\n"
      "      1.00000000000000      -2.50000000000000  \r\n"
      "      2.00000000000000  4.0000000000000E+0007       0.50000000000000 \r\n"
      "End Of Data\r\n"
      "PlotTitle=Velmor Results\r\n"
      "SubTitle=run 1\r\n"
      "XaxisLabel=none\r\n"
      "YaxisLabel=none\r\n"
      "Xaxis=linear\r\n"
      "Yaxis=linear\r\n"
      "GridPattern=yes\r\n"
      "IndependentVar=X\r\n"
      "UserSizedXrange=no\r\n"
      "UserXmin=      1.00000000000000\r\n"
      "UserXmax=      10.0000000000000\r\n"
      "PlotFullXrange=no\r\n"
      "ProgCalcsYrange=yes\r\n"
      "UserYmin=      1.00000000000000\r\n"
      "UserYmax=      10.0000000000000\r\n"
      "LimitYrange=yes\r\n"
      "SetDecimalPoints=no\r\n"
      "XdataDecimalP=2\r\n"
      "XtranDecimalP=2\r\n"
      "YdataDecimalP=2\r\n"
      "YtranDecimalP=2\r\n"
      "XdataTranspose=x\r\n"
      "YdataTranspose=y\r\n"
      "FitCriteria=TotalError\r\n"
      "KindEqn=LinearCombo\r\n"
      "y = c1  + c2 x\r\n"
      "Ytran=1\r\n"
      "Nterms=2\r\n"
      "Function=1\r\n"
      "Xtran=1\r\n"
      "c1= 5.00000000000000E-0001\r\n"
      "Function=2\r\n"
      "Xtran=1\r\n"
      "c2=-2.00000000000000E+0000\r\n";
  EXPECT_EQ(DataFileText(wb), expected);
}

// The constants written are those marked in ConstantUsedSaved, here c0 and c3, and they keep their
// own numbers. ConstantUsed may already describe a later text that did not compile, so the mark on
// 5 must not bring a c5 line into the file.
TEST_F(DataFileWriter, UserEquationWritesOnlyTheConstantsItUses) {
  SmallPieceOfWork();
  wb.NoEquation = false;
  wb.EquationKind = kUserDefined;
  wb.FitCriteria = true;
  wb.UserEquation = "C0*X+C3";
  wb.ConstantUsedSaved[0] = wb.ConstantUsedSaved[3] = true;
  wb.ConstantUsed[5] = true;  // a later, failed compile
  wb.UserConstant[0] = 2.0;
  wb.UserConstant[3] = -0.25;
  const std::string text = DataFileText(wb);
  EXPECT_NE(text.find("YdataTranspose=y\r\nFitCriteria=PercentError\r\nKindEqn=UserDefined\r\n"
                      "Y=C0*X+C3\r\nc0= 2.00000000000000E+0000\r\nc3=-2.50000000000000E-0001\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("c5="), std::string::npos);
}

// Nothing follows the last row here, not even the End Of Data line that a full file has.
TEST_F(DataFileWriter, DataOnlyExportHoldsNamesAndRows) {
  SmallPieceOfWork();
  wb.DataOnlyExport = true;
  EXPECT_EQ(DataFileText(wb),
            "time\r\nheat\r\n"
            "      1.00000000000000      -2.50000000000000  \r\n"
            "      2.00000000000000  4.0000000000000E+0007       0.50000000000000 \r\n");
}

TEST_F(DataFileWriter, DataClearedFromMemoryAreNotWritten) {
  // "Data Clear" leaves the rows in the table with NoData set; a save of the
  // equation that remains must not bring the erased points back.
  SmallPieceOfWork();
  // PointCount is still 2 at this point, so the writer has to go by NoData and not by the count.
  wb.NoData = true;
  wb.NoEquation = false;
  wb.EquationKind = kUserDefined;
  wb.UserEquation = "C0*X";
  wb.ConstantUsedSaved[0] = true;
  const std::string text = DataFileText(wb);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the names followed directly by End Of Data.
  EXPECT_EQ(text.rfind("time\r\nheat\r\nEnd Of Data\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("Y=C0*X\r\n"), std::string::npos);

  wb.DataOnlyExport = true;
  EXPECT_EQ(DataFileText(wb), "time\r\nheat\r\n");
}

TEST_F(DataFileWriter, SaveDialogCompletesTheTypedName) {
  SmallPieceOfWork();
  Type("ab\r");
  // Starts as the opposite of the expected answer, so the check below cannot pass unless the save
  // really returned a value.
  bool abandoned = true;
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(wb.LastFileName, root + "ab.X_Y");
  EXPECT_FALSE(wb.DataChanged);
  EXPECT_EQ(Slurp(root + "ab.X_Y"), DataFileText(wb));
}

// The field takes a Tab and blanks as any other character; none of them
// goes into the name of the file.
TEST_F(DataFileWriter, SaveDialogTakesNoTabOrBlankAtTheEndsIntoTheName) {
  SmallPieceOfWork();
  Type("\t  a\tb  \r");
  bool abandoned = true;
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(wb.LastFileName, root + "ab.X_Y");
  EXPECT_TRUE(std::filesystem::exists(root + "ab.X_Y"));
  // Blanks alone are Return: the last name again (over the file just saved).
  Type("   \ro");
  // The file now exists, so the overwrite question comes up and the queued o answers it.
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(wb.LastFileName, root + "ab.X_Y");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root)) ++files;
  EXPECT_EQ(files, 1u);
}

TEST_F(DataFileWriter, SaveWithAnExtensionIsAbandoned) {
  SmallPieceOfWork();
  // Set beforehand to show that an abandoned save leaves the work marked as changed; a completed
  // one clears the mark.
  wb.DataChanged = true;
  Type("ab.txt\r");
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows(" FILE SAVE HAS BEEN ABANDONED "));
  EXPECT_TRUE(ScreenShows(" (do not specify file extension) "));
  EXPECT_TRUE(wb.DataChanged);
  EXPECT_FALSE(std::filesystem::exists(root + "ab.txt"));
}

TEST_F(DataFileWriter, ReturnReusesTheLastName) {
  SmallPieceOfWork();
  // The name already has its extension, so Return must neither add a second one nor change its
  // small letters. No such file exists yet, hence no overwrite question and no key for it.
  wb.LastFileName = root + "Run.x_y";
  Type("\r");
  ASSERT_TRUE(Runs([&] { SaveDataFile(wb); }));
  EXPECT_TRUE(std::filesystem::exists(root + "Run.x_y"));
  EXPECT_EQ(wb.LastFileName, root + "Run.x_y");
}

// A file read as Run.x_y is the data file Run: the main screen shows it as
// Run and keeps only that, and saving Run, by Return or by typing it, goes
// over that file (after the overwrite question) instead of beside it as
// Run.X_Y, which left the file that is read as Run holding the old data.
TEST_F(DataFileWriter, SavingTheNameOfAFileWithASmallLetterExtensionGoesOverIt) {
  const char* const answers[] = {"\r", "Run\r"};
  for (const char* keys : answers) {
    SCOPED_TRACE(keys);
    // The unnamed stream closes at the end of the statement, so the old text is on disk before the
    // save begins.
    std::ofstream(root + "Run.x_y") << "old\r\nnames\r\n1 2\r\n";
    SmallPieceOfWork();
    // Set again on each pass, because a save leaves the full name with its extension here.
    wb.LastFileName = root + "Run";
    Type(keys);
    Type("o");
    ASSERT_TRUE(Runs([&] { SaveDataFile(wb); }));
    EXPECT_FALSE(std::filesystem::exists(root + "Run.X_Y"));
    EXPECT_EQ(wb.LastFileName, root + "Run.x_y");
    std::ifstream in(root + "Run.x_y");
    std::string first;
    std::getline(in, first);
    // getline drops only the LF, so the CR remains part of the line that is compared.
    EXPECT_NE(first, "old\r");
    std::filesystem::remove(root + "Run.x_y");
  }
}

// The last name already carries the directory it was read from; with a
// relative data directory, putting the directory in front again named a
// path that does not exist (or another file).
TEST_F(DataFileWriter, ReturnReusesTheLastNameInARelativeDirectory) {
  SmallPieceOfWork();
  // Changes the directory of the whole process, so that the relative names below are looked up
  // under root.
  std::filesystem::current_path(root);
  Directory("sub");
  Directory("sub/sub");  // where the directory put twice in front leads
  wb.CurrentDirectory = "sub/";
  wb.LastFileName = "sub/run.X_Y";  // as a read from there leaves it
  Type("\r");
  bool abandoned = true;
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(wb.LastFileName, "sub/run.X_Y");
  EXPECT_EQ(Slurp(root + "sub/run.X_Y"), DataFileText(wb));
  // Since sub/sub exists, a save with the directory put twice in front would succeed without any
  // error; only this check would name the stray file.
  EXPECT_FALSE(std::filesystem::exists(root + "sub/sub/run.X_Y"));

  // A typed name still lies in the data directory.
  Type("other\r");
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_TRUE(std::filesystem::exists(root + "sub/other.X_Y"));
}

TEST_F(DataFileWriter, ExistingFileIsKeptUnlessOverwriteIsChosen) {
  SmallPieceOfWork();
  std::ofstream(root + "old.X_Y") << "old\r\n";
  wb.SaveFileName = root + "old.X_Y";
  Key('\r');  // the menu opens on "Abandon save procedure"
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = WriteDataFile(wb); }));
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(Slurp(root + "old.X_Y"), "old\r\n");

  // The letter picks the overwrite entry directly, without moving through the menu.
  Key('O');
  ASSERT_TRUE(Runs([&] { abandoned = WriteDataFile(wb); }));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(Slurp(root + "old.X_Y"), DataFileText(wb));
}

TEST_F(DataFileWriter, FailedSaveLeavesTheOldFileWhole) {
  // Permission bits do not stop root, so the save would succeed and there would be no failure to
  // test.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  SmallPieceOfWork();
  Directory("locked");
  // The file itself stays writable and only its directory is locked. The save must fail because it
  // cannot create its temporary file there, not fall back on writing over the old file in place.
  std::ofstream(root + "locked/keep.X_Y") << "precious\r\n";
  ::chmod((root + "locked").c_str(), 0555);
  wb.SaveFileName = root + "locked/keep.X_Y";
  Key('O');
  // Passes the error notice, which waits for a key before the save returns.
  Key('\r');
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = WriteDataFile(wb); }));
  ::chmod((root + "locked").c_str(), 0755);
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows(" --> ERROR WRITING TO FILE ... "));
  EXPECT_TRUE(ScreenShows("(Data NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" permission denied "));  // the system's reason, a line of its own
  EXPECT_EQ(Slurp(root + "locked/keep.X_Y"), "precious\r\n");
  EXPECT_EQ(EntriesIn(root + "locked"), 1);
}

TEST_F(DataFileWriter, WriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  SmallPieceOfWork();
  std::ofstream(root + "keep.X_Y") << "precious\r\n";
  wb.SaveFileName = root + "keep.X_Y";
  Key('O');
  Key('\r');
  // A file size limit makes the write fail part-way, as a full disk does.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // The text is longer than 64 bytes: the names take 12 and the first row 49, so the limit is met
  // in the second row. Only the soft limit is lowered, which lets the old value be put back
  // afterwards.
  small.rlim_cur = 64;
  // By default this signal ends the process; when it is ignored, the write returns an error that
  // the save can report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool abandoned = false;
  // The result is kept and asserted later, because a failing ASSERT returns at once and would
  // leave the limit and the signal setting in force for the tests that follow.
  const bool ran = Runs([&] { abandoned = WriteDataFile(wb); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(ran);
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows("(Data NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" file size limit reached "));
  EXPECT_EQ(Slurp(root + "keep.X_Y"), "precious\r\n");
  EXPECT_EQ(EntriesIn(root), 1);
}

TEST_F(DataFileWriter, TargetThatCannotBeReplacedIsLeftAlone) {
  // A target that is a directory is refused before anything is written, and
  // the directory with its contents stays.
  SmallPieceOfWork();
  Directory("taken.X_Y");
  File("taken.X_Y/inside");
  wb.SaveFileName = root + "taken.X_Y";
  Key('O');
  Key('\r');
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = WriteDataFile(wb); }));
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows("(Data NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" not a regular file "));
  EXPECT_TRUE(std::filesystem::exists(root + "taken.X_Y/inside"));
  // The directory itself is the one entry, so no temporary file was left beside it.
  EXPECT_EQ(EntriesIn(root), 1);
}

// A name typed outside ASCII is saved under its UTF-8 name and shown by its
// characters in the box that ends the save.
TEST_F(DataFileWriter, ANameOutsideAsciiIsSavedAndShownByItsCharacters) {
  SmallPieceOfWork();
  // The keyboard delivers é as the single byte 0x82 of the DOS code page, while the file name and
  // the screen check use its two UTF-8 bytes.
  Type("caf\x82\r");  // café
  ASSERT_TRUE(Runs([&] { SaveDataFile(wb); }));
  EXPECT_EQ(Slurp(root + "caf\xc3\xa9.X_Y"), DataFileText(wb));
  EXPECT_TRUE(ScreenShows("caf\xc3\xa9.X_Y has been saved ")) << Row(17);
}

TEST_F(DataFileWriter, SaveThroughALinkWritesItsTarget) {
  SmallPieceOfWork();
  Directory("store");
  std::ofstream(root + "store/real.X_Y") << "old\r\n";
  // A relative link target is resolved from the directory that holds the link, so this leads to
  // root's store directory.
  std::filesystem::create_symlink("store/real.X_Y", root + "run.X_Y");
  Type("run\r");
  Key('O');
  ASSERT_TRUE(Runs([&] { SaveDataFile(wb); }));
  EXPECT_TRUE(ScreenShows(" has been saved "));
  // Renaming a finished temporary file onto the link's own name would put a regular file in its
  // place and leave the real file old; this check and the next rule out both.
  EXPECT_TRUE(std::filesystem::is_symlink(root + "run.X_Y"));
  EXPECT_EQ(Slurp(root + "store/real.X_Y"), DataFileText(wb));
}

TEST_F(DataFileWriter, WhatIsNoRegularFileIsRefusedAndLeftAlone) {
  SmallPieceOfWork();
  // Opening a pipe for writing normally waits until someone reads from it, so the save has to look
  // at the kind of file before it opens the target.
  ASSERT_EQ(::mkfifo((root + "pipe.X_Y").c_str(), 0600), 0);
  wb.SaveFileName = root + "pipe.X_Y";
  Key('O');
  Key('\r');
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = WriteDataFile(wb); }));
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows("(Data NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" not a regular file "));
  EXPECT_TRUE(std::filesystem::is_fifo(root + "pipe.X_Y"));
}

// The directory is writable, so replacing the file by a rename would work in spite of its mode.
// The refusal must therefore come from looking at the file's own permission, and the change mark
// stays set.
TEST_F(DataFileWriter, ReadOnlyFileIsRefusedAfterTheOverwriteQuestion) {
  SmallPieceOfWork();
  wb.DataChanged = true;
  std::ofstream(root + "ro.X_Y") << "precious\r\n";
  ::chmod((root + "ro.X_Y").c_str(), 0444);
  Type("ro\r");
  Key('O');
  Key('\r');
  bool abandoned = false;
  ASSERT_TRUE(Runs([&] { abandoned = SaveDataFile(wb); }));
  EXPECT_TRUE(abandoned);
  EXPECT_TRUE(ScreenShows(" FILE SAVE HAS BEEN ABANDONED "));
  EXPECT_TRUE(wb.DataChanged);
  EXPECT_EQ(Slurp(root + "ro.X_Y"), "precious\r\n");
}

TEST_F(DataFileWriter, ReadOnlyFileShowsTheSaveErrorNoticeWithItsReason) {
  SmallPieceOfWork();
  std::ofstream(root + "RO.X_Y") << "precious\r\n";
  ::chmod((root + "RO.X_Y").c_str(), 0444);
  wb.SaveFileName = root + "RO.X_Y";
  Key('O');
  // No key is queued for the notice, so the save does not finish and Runs returns false, with the
  // notice still on the screen for the checks.
  ASSERT_FALSE(Runs([&] { WriteDataFile(wb); }));  // stops at HIT KEY TO CONTINUE
  EXPECT_TRUE(ScreenShows(" --> ERROR WRITING TO FILE ... "));
  EXPECT_TRUE(ScreenShows("(Data NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" the file is read-only "));
}

TEST_F(DataFileWriter, ATemporaryFileLeftByAKilledSaveGoesAtTheNextSave) {
  SmallPieceOfWork();
  std::ofstream(root + "keep.X_Y") << "old\r\n";
  // The leftover name is a dot, the target's name, .saving- and six characters; that is how the
  // next save of keep.X_Y can tell it belongs to this target.
  std::ofstream(root + ".keep.X_Y.saving-Zq81xY") << "half";
  wb.SaveFileName = root + "keep.X_Y";
  Key('O');
  ASSERT_TRUE(Runs([&] { WriteDataFile(wb); }));
  EXPECT_EQ(Slurp(root + "keep.X_Y"), DataFileText(wb));
  // A count of one covers both the leftover file and the temporary file of this save.
  EXPECT_EQ(EntriesIn(root), 1);
}

}  // namespace
}  // namespace velmor::testing
