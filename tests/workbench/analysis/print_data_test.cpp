// The data printout, byte for byte, to a printer file.

#include "workbench/analysis/print_data.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "workbench/fitting/fitting_fixture.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;

// Prints the data table to a file in a temporary directory and compares the bytes read back with
// lines spelled out here, then makes the printer fail at opening, part way through writing and at
// the end of the job. The printout reaches its port through the pointer in wb.ui, which the
// failure tests turn to a port of their own or leave in place under a file size limit. Each
// failure ends at the same notice with one bell, waiting for a key, so Runs gives false there.
const std::string kMargin(15, ' ');
const std::string kBlanks6(6, ' ');

class PrintDataTest : public FittingTest {
 protected:
  // The comma expression creates the directory before the port gets a path inside it. The test's
  // name in the path keeps the tests of this fixture out of each other's files.
  PrintDataTest()
      : dir_(fs::temp_directory_path() /
             ("velmor-print-data-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        printer_((fs::create_directories(dir_), (dir_ / "LPT1.txt").string()),
                 dir_.string() + "/") {
    wb.ui.Printer = &printer_;
  }
  ~PrintDataTest() override { fs::remove_all(dir_); }

  std::string Printed() {
    // Binary mode keeps the \r\n pairs as written. A file that doesn't exist reads as an empty
    // string, so a test that needs to tell the two apart asks for the file itself.
    std::ifstream in(dir_ / "LPT1.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Must stay declared before printer_, whose initializer uses it.
  fs::path dir_;
  platform::PrinterPort printer_;
};

// The printout's lines, each with its line end.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  // A "" at the end of the list becomes a bare line end, the blank line that closes the printout.
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// The left margin shrinks as columns are added: 15 blanks for x and y with or without weights, 6
// for four columns, none for six. A transpose on either axis brings in both transposed columns,
// the other being a plain copy. 0.002 switches to exponent form within the same 15 characters.
TEST_F(PrintDataTest, HeadingAndRowsByWeightsAndTransposes) {
  struct Case {
    const char* name;
    const char* x_transpose;
    const char* y_transpose;
    std::vector<std::array<double, 3>> rows;
    std::vector<std::string> lines;
  };
  const std::string names = "     x data            y data       ";
  const Case cases[] = {
      {"plain: 15 blanks, two columns, heading ends with a blank",
       "x",
       "y",
       {{1, 2, 1}, {3.5, -0.25, 1}},
       {kMargin + names + " ", kMargin + "       1.000000   " + "       2.000000",
        kMargin + "       3.500000   " + "      -0.250000", ""}},
      {"one weight of 2: weight column, still 15 blanks",
       "x",
       "y",
       {{1, 2, 1}, {3, 4, 2}},
       {kMargin + names + "    Wt     " + " ",
        kMargin + "       1.000000   " + "       2.000000" + "      1.0000  ",
        kMargin + "       3.000000   " + "       4.000000" + "      2.0000  ", ""}},
      {"X transposed: 6 blanks, four columns, transpose texts in the heading",
       "x^2",
       "y",
       {{3, 5, 1}, {0.5, 0.002, 1}},
       {kBlanks6 + names + "      X^2         " + "       Y       ",
        kBlanks6 + "       3.000000   " + "       5.000000" + "       9.000000   " +
            "       5.000000",
        kBlanks6 + "       0.500000   " + " 2.000000E-0003" + "       0.250000   " +
            " 2.000000E-0003",
        ""}},
      {"Y transposed with varying weights: no margin, six columns",
       "x",
       "y*10",
       {{1, 2, 0.5}, {-2, 3, 1}},
       {names + "    Wt     " + "       X          " + "      Y*10     ",
        "       1.000000   " + std::string("       2.000000") + "      0.5000  " +
            "       1.000000   " + "      20.000000",
        "      -2.000000   " + std::string("       3.000000") + "      1.0000  " +
            "      -2.000000   " + "      30.000000",
        ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, output of the case before could be taken for this one's.
    fs::remove(dir_ / "LPT1.txt");
    // Both transposes are set in each case because wb outlives it; x^2 would otherwise carry over
    // to the last case.
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, c.x_transpose));
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, c.y_transpose));
    Weighted(c.rows);
    wb.WorkX = {};  // the printout builds the working data set itself
    ASSERT_TRUE(Runs([&] { PrintData(wb); }));
    EXPECT_EQ(Printed(), Lines(c.lines));
  }
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(PrintDataTest, LongColumnNamesAreCutToFifteenCharacters) {
  wb.VariableName[1] = "ABCDEFGHIJKLMNOPQRST";
  wb.VariableName[2] = "Y";
  Points({{1, 1}});
  ASSERT_TRUE(Runs([&] { PrintData(wb); }));
  const std::string out = Printed();
  // A name is centred in 15 characters and followed by three blanks, so the cut name fills its
  // field and the column next to it stays in place.
  EXPECT_EQ(out.substr(0, out.find("\r\n")),
            kMargin + "ABCDEFGHIJKLMNO   " + "       Y          " + " ");
}

TEST_F(PrintDataTest, AFullTableIsOneRunWithoutPageBreaks) {
  std::vector<std::array<double, 3>> rows;
  for (int i = 1; i <= kMaxPoints; ++i) rows.push_back({double(i), 2.0 * i, 1.0});
  Weighted(rows);
  ASSERT_TRUE(Runs([&] { PrintData(wb); }));
  const std::string out = Printed();
  EXPECT_EQ(out.find('\f'), std::string::npos);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 1u + kMaxPoints + 1u);
  // Index 0 is the heading, so index i is row i. The literals 200 and 201 fit a kMaxPoints of 200
  // and have to change with it.
  EXPECT_EQ(lines[200], kMargin + "     200.000000   " + "     400.000000");
  EXPECT_EQ(lines[201], "");
}

TEST_F(PrintDataTest, ShowsThePrintingNoticeOverAFramedScreen) {
  Points({{1, 1}});
  ASSERT_TRUE(Runs([&] { PrintData(wb); }));
  EXPECT_EQ(Cells(1, 1, 2), "╔═");
  EXPECT_EQ(Cells(25, 79, 80), "═╝");
  EXPECT_EQ(Cells(13, 31, 50), "█ Printing Data... █");
  EXPECT_EQ(Cells(11, 31, 50), "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(Cells(15, 31, 50), "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
}

TEST_F(PrintDataTest, NoDataPrintsNothing) {
  wb.NoData = true;
  ASSERT_TRUE(Runs([&] { PrintData(wb); }));
  // Neither the file nor the notice on row 13 appears, so the check for data comes before both.
  EXPECT_FALSE(fs::exists(dir_ / "LPT1.txt"));
  EXPECT_EQ(Row(13), std::string(80, ' '));
}

TEST_F(PrintDataTest, APrinterThatCannotBeOpenedGivesTheNoticeAndPrintsNothing) {
  platform::PrinterPort off("/nonexistent-velmor-dir/LPT1.txt", "/");
  wb.ui.Printer = &off;
  Points({{1, 1}});
  EXPECT_FALSE(Runs([&] { PrintData(wb); }));  // waits at the notice
  EXPECT_TRUE(ScreenShows("Printer Error"));
  EXPECT_TRUE(ScreenShows("on previous task"));
  EXPECT_EQ(backend.Bells(), 1);
}

// Printer files may grow only to `limit` bytes while it lives: a write
// beyond fails with EFBIG instead of raising a signal.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, since its default action would end the process.
  // The limit covers whatever file the process writes, not just the printer's, so keep the
  // object's life short.
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Lowers the soft limit alone; an unprivileged process couldn't raise a lowered hard limit
    // again.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so the old signal handler is never in force together with the
    // small limit.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = SIG_DFL;
};

TEST_F(PrintDataTest, AWriteFailingPartWayStopsThePrintoutWithTheNotice) {
  Points({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  const std::string heading = kMargin + "     x data            y data        \r\n";
  const std::string row1 = kMargin + "       1.000000   " + "       1.000000\r\n";
  // Twenty bytes into the second row: its 15 blanks of margin and the first 5 of the x column,
  // before any digit.
  const std::size_t limit = heading.size() + row1.size() + 20;
  bool returned = true;
  {
    // The inner block lifts the limit before the checks, whose own output could otherwise run into
    // it.
    FileSizeLimit guard(limit);
    returned = Runs([&] { PrintData(wb); });
  }
  EXPECT_FALSE(returned);  // waits at the notice
  const std::string out = Printed();
  EXPECT_EQ(out, (heading + row1 + kMargin + "       2.000000   ").substr(0, limit));
  EXPECT_TRUE(ScreenShows("Printer Error"));
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(PrintDataTest, AJobThePrinterRejectsGivesTheNotice) {
  // The command reads the whole job and then exits with 3, so the failure shows in the exit status
  // rather than in a write.
  platform::PrinterPort failing("|cat > /dev/null; exit 3", dir_.string() + "/");
  wb.ui.Printer = &failing;
  Points({{1, 1}});
  EXPECT_FALSE(Runs([&] { PrintData(wb); }));
  EXPECT_TRUE(ScreenShows("Printer Error"));
  EXPECT_EQ(backend.Bells(), 1);
}

}  // namespace
}  // namespace velmor::testing
