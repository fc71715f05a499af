// Many files in one run of velmor fit: the reports are those of the files
// fitted one at a time, a file that fails is named and the others go on,
// and the exit status says that one failed.
#include <stdlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "workbench/cli/file_list.h"

namespace velmor::testing {
namespace {

class FitBatch : public CommandTest {
 protected:
  FitBatch() {
    WriteFile("a.csv", "x,y\n1,2.1\n2,3.9\n3,6.2\n4,7.8\n5,10.1\n");
    WriteFile("b.csv", "x,y\n1,1.1\n2,0.6\n3,0.3\n4,0.26\n5,0.2\n6,0.17\n");
    WriteFile("c.X_Y", "load\r\nlength\r\n1 3\r\n2 5.1\r\n3 6.9\r\n4 9.2\r\nEnd Of Data\r\n");
    WriteFile("broken.csv", "x,y\n1,2\n2,two\n");
  }
  // The CSV rows of a single file's report, below its header row.
  static std::string CsvRows(const std::string& report) {
    const std::size_t header = report.find("file,method,");
    return report.substr(report.find('\n', header) + 1);
  }
};

TEST_F(FitBatch, EachFileIsReportedAsAloneAndABrokenOneIsNamed) {
  const std::vector<std::string> files = {"a.csv", "broken.csv", "b.csv", "gone.csv", "c.X_Y"};
  const std::vector<std::string> good = {"a.csv", "b.csv", "c.X_Y"};
  const std::string failures =
      "velmor: broken.csv:3: column 2 (\"y\"): \"two\" is not a number\n"
      "velmor: gone.csv: cannot open: no such file or directory\n"
      "velmor fit: 2 of 5 files failed\n";
  for (const std::string format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> words = {"fit", "--percent", "--format", format};
    words.insert(words.end(), files.begin(), files.end());
    const CommandResult batch = Run(words);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, failures);

    std::string expected;
    std::vector<nlohmann::json> objects;
    for (const std::string& file : good) {
      const CommandResult alone = Run({"fit", file, "--percent", "--format", format});
      ASSERT_EQ(alone.status, 0) << alone.err;
      if (format == "text") {
        expected += (expected.empty() ? "" : "\n") + alone.out;
      } else if (format == "csv") {
        // The header once, then every file's rows.
        if (expected.empty())
          expected = alone.out.substr(0, alone.out.size() - CsvRows(alone.out).size());
        expected += CsvRows(alone.out);
      } else {
        objects.push_back(nlohmann::json::parse(alone.out));
      }
    }
    if (format != "json") {
      EXPECT_EQ(batch.out, expected);
      continue;
    }
    // JSON lines: one object a line, each the file's own report.
    std::istringstream lines(batch.out);
    std::string line;
    std::size_t k = 0;
    for (; std::getline(lines, line); ++k) {
      ASSERT_LT(k, objects.size());
      EXPECT_EQ(nlohmann::json::parse(line), objects[k]);
    }
    EXPECT_EQ(k, objects.size());
  }
}

// Files fitted side by side on several threads: the same output and the
// same messages, in the files' order, as one after the other.
TEST_F(FitBatch, ThreadsChangeNothingButTheTime) {
  std::vector<std::string> words = {"fit", "--format", "csv", "--percent"};
  for (int k = 0; k < 40; ++k) {
    const std::string name = "f" + std::to_string(k) + ".csv";
    std::string csv = "x,y\n";
    for (int i = 1; i <= 12; ++i)
      csv += std::to_string(i) + "," + std::to_string(1.0 + 0.5 * i + 0.01 * ((i * k) % 7)) + "\n";
    WriteFile(name, k % 9 == 4 ? "x,y\n1,oops\n" : csv);
    words.push_back(k % 13 == 7 ? "missing" + std::to_string(k) + ".csv" : name);
  }
  ASSERT_EQ(setenv("VELMOR_THREADS", "1", 1), 0);
  const CommandResult one = Run(words);
  EXPECT_EQ(one.status, 2);
  for (const char* threads : {"2", "5", "16"}) {
    SCOPED_TRACE(threads);
    ASSERT_EQ(setenv("VELMOR_THREADS", threads, 1), 0);
    const CommandResult many = Run(words);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
  }
  unsetenv("VELMOR_THREADS");
  EXPECT_NE(one.err.find("velmor fit: 7 of 40 files failed"), std::string::npos) << one.err;
}

TEST_F(FitBatch, NamesFromAListFile) {
  WriteFile("list.txt", "a.csv\r\n\r\nb.csv\n\nc.X_Y");
  const CommandResult listed = Run({"fit", "--files-from", "list.txt", "--format", "csv"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, Run({"fit", "a.csv", "b.csv", "c.X_Y", "--format", "csv"}).out);
  // Names on the command line come first, then the list's.
  WriteFile("short.txt", "b.csv\n");
  EXPECT_EQ(Run({"fit", "a.csv", "--files-from", "short.txt"}).out,
            Run({"fit", "a.csv", "b.csv"}).out);
  // A list of one file is a batch still: JSON lines.
  WriteFile("one.txt", "a.csv\n");
  const CommandResult one = Run({"fit", "--files-from", "one.txt", "--format", "json"});
  EXPECT_EQ(one.out.find('\n'), one.out.size() - 1);
  EXPECT_EQ(nlohmann::json::parse(one.out),
            nlohmann::json::parse(Run({"fit", "a.csv", "--format", "json"}).out));
}

TEST_F(FitBatch, WrongOptionsEndTheBatchAtOnce) {
  WriteFile("empty.txt", "\n\n");
  WriteFile("nul.txt", std::string("a.csv\nb\0.csv\n", 13));
  const struct {
    std::vector<std::string> words;
    int status;
    std::string err;
  } cases[] = {
      {{"fit", "a.csv", "b.csv", "--save", "out.X_Y"},
       1,
       "velmor fit: --save takes one data file (see velmor fit --help)\n"},
      {{"fit", "--files-from", "one.txt", "--plot", "out.png"},
       1,
       "velmor fit: --plot takes one data file (see velmor fit --help)\n"},
      {{"fit", "--files-from", "empty.txt"},
       1,
       "velmor fit: the list of files is empty (see velmor fit --help)\n"},
      {{"fit", "--files-from", "none.txt"},
       2,
       "velmor: none.txt: cannot open: no such file or directory\n"},
      {{"fit", "--files-from", "nul.txt"},
       2,
       "velmor: nul.txt: line 2 holds a NUL byte: not a list of file names\n"},
      // The same for every file: said once, and nothing fitted.
      {{"fit", "a.csv", "b.csv", "--equation", "Y = (C0"}, 1, ""},
  };
  WriteFile("one.txt", "a.csv\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.back());
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, c.status);
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err);
    } else {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(r.out, "");
  }
}

TEST(FileList, OneNameALineBlanksKept) {
  std::istringstream in("a.csv\n  spaced name.csv \r\n\n\r\nlast.csv");
  std::vector<std::string> files = {"first.csv"};
  std::string problem;
  ASSERT_TRUE(cli::ReadFileList(in, files, problem)) << problem;
  EXPECT_EQ(files,
            (std::vector<std::string>{"first.csv", "a.csv", "  spaced name.csv ", "last.csv"}));
}

}  // namespace
}  // namespace velmor::testing
