// What reaches the user's terminal from a hostile file: the program runs
// on a pseudo-terminal, its output goes through a small terminal, and the
// escape sequences of a CSV header or of a rejected field are seen as
// harmless text, nothing on the screen moved, cleared or recoloured.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/vt_screen.h"
#include "tests/support/default_signals.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::VtScreen;

struct TerminalRun {
  int status = -1;
  std::string bytes;  // everything the program wrote to its terminal
};

// velmor with words, its standard output and error on a fresh 80x25
// pseudo-terminal.
TerminalRun RunOnTerminal(const std::vector<std::string>& words) {
  TerminalRun run;
  std::vector<std::string> texts = {VELMOR_PATH};
  texts.insert(texts.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& word : texts) argv.push_back(word.data());
  argv.push_back(nullptr);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return run;
  if (child == 0) {
    test_support::RestoreDefaultSignals();
    execv(argv[0], argv.data());
    _exit(127);
  }
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the program has ended
    run.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

class TerminalTextTest : public ::testing::Test {
 protected:
  TerminalTextTest() {
    std::string pattern = ::testing::TempDir() + "velmor_terminal_XXXXXX";
    directory_ = mkdtemp(pattern.data()) ? pattern : "";
    EXPECT_FALSE(directory_.empty());
  }
  ~TerminalTextTest() override {
    std::error_code error;
    fs::remove_all(directory_, error);
  }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = directory_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::string directory_;
};

// The sequences a hostile header would send: clear the screen, set the
// window title, red text, an 8-bit CSI.
const std::string kHostileName =
    "\x1b[2J\x1b]0;owned\x07\x1b[31mx\x9b"
    "5m";
const std::string kShownName = "←[2J←]0;owned•←[31mx¢5m";

bool AnyControl(const std::string& bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x1B || b == 0x07 || b == 0x9B) return true;
  }
  return false;
}

TEST_F(TerminalTextTest, AHostileCsvHeaderIsShownAsText) {
  const std::string csv = Write("hostile.csv", "\"" + kHostileName + "\",y\n1,2\n2,4.1\n3,5.9\n");
  for (const char* format : {"text", "csv"}) {
    SCOPED_TRACE(format);
    const TerminalRun run = RunOnTerminal({"fit", csv, "--format", format});
    EXPECT_EQ(run.status, 0) << run.bytes;
    EXPECT_FALSE(AnyControl(run.bytes));
    VtScreen screen(80, 25);
    screen.Apply(run.bytes);
    EXPECT_TRUE(screen.Unknown().empty());
    EXPECT_EQ(screen.Bells(), 0);
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column)
        EXPECT_EQ(screen.At(column, row).fg, 39) << column << "," << row;
    // The CSV report names no columns.
    if (std::string(format) == "text") {
      EXPECT_NE(run.bytes.find(kShownName), std::string::npos);
    }
  }
  // JSON escapes the controls and stays JSON.
  const TerminalRun json = RunOnTerminal({"fit", csv, "--format", "json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_FALSE(AnyControl(json.bytes));
  EXPECT_NE(json.bytes.find("\"x\": \"\\u001b[2J\\u001b]0;owned\\u0007\\u001b[31mx\xef\xbf\xbd"
                            "5m\""),
            std::string::npos)
      << json.bytes;
}

TEST_F(TerminalTextTest, ARejectedFieldIsShownAsTextOnStandardError) {
  const std::string csv = Write("typo.csv", "x,y\n1,2\n2,4" + kHostileName + "\n3,6\n");
  const TerminalRun run = RunOnTerminal({"fit", csv});
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(AnyControl(run.bytes));
  VtScreen screen(80, 25);
  screen.Apply(run.bytes);
  EXPECT_TRUE(screen.Unknown().empty());
  EXPECT_EQ(screen.Bells(), 0);
  EXPECT_NE(run.bytes.find("\"4" + kShownName + "\" is not a number"), std::string::npos)
      << run.bytes;
}

TEST_F(TerminalTextTest, AHostileFileNameIsShownAsText) {
  const std::string csv = Write(kHostileName + ".csv", "x,y\n1,2\n2,4.1\n3,5.9\n");
  for (const char* format : {"text", "csv"}) {
    const TerminalRun run = RunOnTerminal({"fit", csv, "--format", format});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(AnyControl(run.bytes));
    EXPECT_NE(run.bytes.find(kShownName + ".csv"), std::string::npos) << run.bytes;
  }
  // A name that cannot be read is said on standard error the same way.
  const TerminalRun missing = RunOnTerminal({"fit", kHostileName + "-gone.csv"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_FALSE(AnyControl(missing.bytes));
  EXPECT_NE(missing.bytes.find(kShownName + "-gone.csv: cannot open"), std::string::npos)
      << missing.bytes;
}

}  // namespace
}  // namespace velmor::testing
