// The command line tried as a hostile or careless user would, on the
// program itself as a shell starts it: each case sets up its files, runs
// one command (under a file-size limit where it says so) and sees its exit
// status, its message on standard error and every file of its directory
// before and after. A command that fails changes no file and leaves no
// temporary file behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;

struct ProgramResult {
  int status = -1;  // exit code, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// Runs velmor with words in directory, its standard input empty, under a
// file-size limit of limit_blocks (512 bytes each) when that is 0 or more.
ProgramResult RunVelmor(const std::string& directory, const std::vector<std::string>& words,
                        int limit_blocks = -1) {
  std::vector<std::string> argv_text = {
      "/bin/sh", "-c",
      (limit_blocks >= 0 ? "ulimit -f " + std::to_string(limit_blocks) + "; " : std::string()) +
          "exec \"$0\" \"$@\"",
      VELMOR_PATH};
  argv_text.insert(argv_text.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& word : argv_text) argv.push_back(word.data());
  argv.push_back(nullptr);

  ProgramResult result;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t every, none;
  sigfillset(&every);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &every);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  const std::string here = fs::current_path().string();
  fs::current_path(directory);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, &attributes, argv.data(), environ);
  fs::current_path(here);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    return result;
  }
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    pollfd fds[2] = {{out_open ? out[0] : -1, POLLIN, 0}, {err_open ? err[0] : -1, POLLIN, 0}};
    if (poll(fds, 2, 60000) <= 0) break;
    char buffer[65536];
    for (int k = 0; k < 2; ++k) {
      if (fds[k].revents == 0) continue;
      const ssize_t n = read(k == 0 ? out[0] : err[0], buffer, sizeof buffer);
      if (n <= 0)
        (k == 0 ? out_open : err_open) = false;
      else
        (k == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Every entry of a directory: a file by its contents, a link by its target,
// anything else by its kind.
std::map<std::string, std::string> Snapshot(const std::string& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      entries[name] = text.str();
    } else {
      entries[name] = "(not a file)";
    }
  }
  return entries;
}

class HostileInputTest : public ::testing::Test {
 protected:
  HostileInputTest() {
    std::string pattern = ::testing::TempDir() + "velmor_hostile_XXXXXX";
    directory_ = mkdtemp(pattern.data()) ? pattern : "";
    EXPECT_FALSE(directory_.empty());
  }
  ~HostileInputTest() override {
    std::error_code error;
    fs::remove_all(directory_, error);
  }
  std::string Path(const std::string& name) const { return directory_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
};

constexpr const char* kCsv = "x,y\n1,2.1\n2,3.9\n3,6.2\n4,7.8\n5,10.1\n";
constexpr const char* kDefinition = "***......\n***......\n***......***\n2\n1\n.\n";
constexpr const char* kDataFile =
    "x\r\ny\r\n1 2.1  \r\n2 3.9  \r\n3 6.2  \r\n4 7.8  \r\nEnd Of Data\r\n";

// The thread sanitizer's runtime itself ends under a file-size limit of
// 0, before the program starts.
#if defined(__SANITIZE_THREAD__)
constexpr bool kLimitsEndTheRuntime = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kLimitsEndTheRuntime = true;
#else
constexpr bool kLimitsEndTheRuntime = false;
#endif
#else
constexpr bool kLimitsEndTheRuntime = false;
#endif

// 149 rows among 25,000 lines: no data file, though no table limit is hit.
std::string LongDataFile() {
  std::string text = "x\ny\n";
  for (int k = 1; k <= 149; ++k) text += std::to_string(k) + " " + std::to_string(2 * k) + "\n";
  for (int k = 0; k < 25000; ++k) text += "note\n";
  return text;
}

// 200 rows after more than 4 MB of lines that are no rows.
std::string WideDataFile() {
  std::string text = "x\ny\n";
  const std::string filler(1000, 'a');
  for (int k = 0; k < 4300; ++k) text += filler + "\n";
  for (int k = 1; k <= 200; ++k) text += std::to_string(k) + " " + std::to_string(2 * k) + "\n";
  return text;
}

struct HostileCase {
  const char* what;
  std::vector<std::string> words;
  int limit_blocks;  // file-size limit, or -1
  int status;
  std::string message;  // a part of standard error
};

TEST_F(HostileInputTest, EveryRefusalSaysWhyAndChangesNoFile) {
  const HostileCase cases[] = {
      // A file-size limit fails the save with the interactive program's
      // words; the program is not ended by SIGXFSZ.
      {"convert under a file-size limit",
       {"convert", "in.csv", "out.X_Y"},
       0,
       2,
       "velmor: out.X_Y: cannot write: file size limit reached\n"},
      {"convert over an old file under a file-size limit",
       {"convert", "in.csv", "old.csv"},
       0,
       2,
       "velmor: old.csv: cannot write: file size limit reached\n"},
      {"fit --save under a file-size limit",
       {"fit", "in.csv", "--save", "out.X_Y"},
       0,
       2,
       "velmor: out.X_Y: cannot write: file size limit reached\n"},
      {"fit --plot under a file-size limit",
       {"fit", "in.csv", "--plot", "out.png"},
       0,
       2,
       "velmor: out.png: cannot write: file size limit reached\n"},
      {"search --out under a file-size limit",
       {"search", "in.csv", "def.ESD", "--part", "1/1", "--out", "part.json"},
       0,
       2,
       "velmor: part.json: cannot write: file size limit reached\n"},
      // An output that names an input is refused before anything is read
      // or written.
      {"fit --plot over its data",
       {"fit", "table.png", "--plot", "table.png"},
       -1,
       1,
       "velmor fit: table.png is the input table.png: it would be replaced"},
      {"fit --save over its data file",
       {"fit", "in.X_Y", "--save", "in.X_Y"},
       -1,
       1,
       "velmor fit: in.X_Y is the input in.X_Y: it would be replaced"},
      {"fit --plot over its search definition",
       {"fit", "in.csv", "--search", "def.png", "--plot", "./def.png"},
       -1,
       1,
       "velmor fit: ./def.png is the input def.png: it would be replaced"},
      {"fit --save and --plot on one file through a link",
       {"fit", "in.csv", "--save", "both.X_Y", "--plot", "both.png"},
       -1,
       1,
       "velmor fit: both.png is also the output both.X_Y: one would replace the other"},
      {"search --out over its definition",
       {"search", "in.csv", "def.ESD", "--part", "1/1", "--out", "def.ESD"},
       -1,
       1,
       "velmor search: def.ESD is the input def.ESD: it would be replaced"},
      {"search --out over its data",
       {"search", "in.csv", "def.ESD", "--part", "1/1", "--out", "in.csv"},
       -1,
       1,
       "velmor search: in.csv is the input in.csv: it would be replaced"},
      {"convert over itself",
       {"convert", "in.csv", "in.csv"},
       -1,
       1,
       "velmor convert: in.csv is the input in.csv: it would be replaced"},
      {"convert over a link to itself",
       {"convert", "in.csv", "link.csv"},
       -1,
       1,
       "velmor convert: link.csv is the input in.csv: it would be replaced"},
      {"convert over a hard link to itself",
       {"convert", "in.csv", "hard.csv"},
       -1,
       1,
       "velmor convert: hard.csv is the input in.csv: it would be replaced"},
      // What Read Data File calls no data file the command line refuses
      // too, whichever command reads it.
      {"fit on 149 rows among 25,000 lines",
       {"fit", "long.X_Y"},
       -1,
       2,
       "velmor: long.X_Y: not a data file (more than 20000 lines or 4 MB without the rows of a "
       "table)\n"},
      {"convert of 200 rows after more than 4 MB",
       {"convert", "wide.X_Y", "wide.csv"},
       -1,
       2,
       "velmor: wide.X_Y: not a data file (more than 20000 lines or 4 MB without the rows of a "
       "table)\n"},
      {"the interactive start on 149 rows among 25,000 lines",
       {"long.X_Y"},
       -1,
       2,
       "velmor: long.X_Y: not a data file (more than 20000 lines or 4 MB without the rows of a "
       "table)\n"},
      {"a NUL byte",
       {"fit", "nul.X_Y"},
       -1,
       2,
       "velmor: nul.X_Y: not a data file (it holds a NUL byte)\n"},
      {"a directory named as a data file",
       {"fit", "folder.X_Y"},
       -1,
       2,
       "velmor: folder.X_Y: cannot open: not a regular file\n"},
      {"a pipe named as a data file",
       {"search", "pipe.X_Y", "def.ESD", "--part", "1/1", "--out", "part.json"},
       -1,
       2,
       "velmor: pipe.X_Y: cannot open: not a regular file\n"},
      // Column names a data file cannot hold as name lines.
      {"convert of a name with two numbers",
       {"convert", "names.csv", "names.X_Y"},
       -1,
       2,
       "velmor: names.csv: the column name \"pressure 10 to 20\" cannot be a name line of a data "
       "file: it holds two numbers, 10 and 20, and would read back as a data row\n"},
      {"fit --save of a name with two numbers",
       {"fit", "run.csv", "--save", "run.X_Y"},
       -1,
       2,
       "velmor: run.csv: the column name \"run 3, 25C\" cannot be a name line of a data file: it "
       "holds two numbers, 3 and 25C, and would read back as a data row\n"},
      {"convert over itself by another path",
       {"convert", "in.csv", "sub/../in.csv"},
       -1,
       1,
       "velmor convert: sub/../in.csv is the input in.csv: it would be replaced"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (kLimitsEndTheRuntime && c.limit_blocks >= 0) continue;
    for (const auto& entry : fs::directory_iterator(Directory())) fs::remove_all(entry.path());
    Write("in.csv", kCsv);
    Write("old.csv", "kept\n");
    Write("def.ESD", kDefinition);
    Write("def.png", kDefinition);
    Write("table.png", kCsv);
    fs::create_symlink("both.X_Y", Path("both.png"));
    Write("in.X_Y", kDataFile);
    fs::create_directory(Path("sub"));
    fs::create_symlink("in.csv", Path("link.csv"));
    fs::create_hard_link(Path("in.csv"), Path("hard.csv"));
    Write("names.csv", "\"pressure 10 to 20\",y\n1,2\n2,4.1\n3,5.9\n");
    Write("run.csv", "time,\"run 3, 25C\"\n1,2\n2,4.1\n3,5.9\n");
    Write("long.X_Y", LongDataFile());
    Write("wide.X_Y", WideDataFile());
    Write("nul.X_Y", std::string("x\ny\n1 2\n\0\n3 4\n", 14));
    fs::create_directory(Path("folder.X_Y"));
    mkfifo(Path("pipe.X_Y").c_str(), 0600);
    const auto before = Snapshot(Directory());
    const ProgramResult run = RunVelmor(Directory(), c.words, c.limit_blocks);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Snapshot(Directory()), before);
  }
}

// What a limit allows is still written: the limit fails only the save that
// crosses it.
TEST_F(HostileInputTest, ASaveWithinTheFileSizeLimitIsWritten) {
  if (kLimitsEndTheRuntime) GTEST_SKIP() << "the sanitizer's runtime ends under the limit";
  Write("in.csv", kCsv);
  const ProgramResult run = RunVelmor(Directory(), {"convert", "in.csv", "out.csv"}, 100);
  EXPECT_EQ(run.status, 0) << run.err;
  const auto after = Snapshot(Directory());
  ASSERT_EQ(after.count("out.csv"), 1u);
  EXPECT_EQ(after.size(), 2u);  // no temporary file beside it
}

}  // namespace
}  // namespace velmor::testing
