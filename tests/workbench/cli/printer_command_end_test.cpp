// A printer command (VELMOR_PRINTER="|command") still at work when velmor
// ends does not outlive it, whichever way velmor ends: SIGTERM, SIGHUP, a
// Ctrl-C typed on its terminal.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/default_signals.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Whether the process runs still (a zombie nobody reaps has ended).
bool Running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return false;
  const std::size_t end = text.rfind(')');
  return end != std::string::npos && end + 2 < text.size() && text[end + 2] != 'Z' &&
         text[end + 2] != 'X';
}

class PrinterCommandEndTest : public ::testing::TestWithParam<int> {
 protected:
  PrinterCommandEndTest() {
    std::string pattern = ::testing::TempDir() + "velmor_printer_XXXXXX";
    directory_ = mkdtemp(pattern.data()) ? pattern : "";
    EXPECT_FALSE(directory_.empty());
  }
  ~PrinterCommandEndTest() override {
    if (command_ > 0 && Running(command_)) kill(-command_, SIGKILL);
    if (master_ >= 0) close(master_);
    std::error_code error;
    fs::remove_all(directory_, error);
  }

  // Starts velmor on a pseudo-terminal with a printer command that takes
  // the job and then works on (a spooler still printing), and prints the
  // screen with F10. The command's process group is in command_.
  bool StartAPrint() {
    const std::string pid_file = directory_ + "/command.pid";
    const std::string printer =
        "VELMOR_PRINTER=|echo $$ > '" + pid_file + "'; cat > /dev/null; exec sleep 300";
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    velmor_ = forkpty(&master_, nullptr, nullptr, &size);
    if (velmor_ < 0) return false;
    if (velmor_ == 0) {
      test_support::RestoreDefaultSignals();
      if (chdir(directory_.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("VELMOR_DISPLAY", "none", 1);
      putenv(const_cast<char*>(printer.c_str()));
      execl(VELMOR_PATH, VELMOR_PATH, static_cast<char*>(nullptr));
      _exit(127);
    }
    Read(1500);  // the opening screen
    const char f10[] = "\x1b[21~";
    if (write(master_, f10, sizeof f10 - 1) != static_cast<ssize_t>(sizeof f10 - 1)) return false;
    for (const auto deadline = Clock::now() + std::chrono::seconds(10);
         Clock::now() < deadline && command_ <= 0;) {
      Read(50);
      std::ifstream in(pid_file);
      in >> command_;
    }
    return command_ > 0 && Running(command_);
  }

  // Reads what velmor writes for a while, so that it never blocks on a
  // full terminal.
  void Read(int milliseconds) {
    for (const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
         Clock::now() < deadline;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) {
        char buffer[4096];
        if (read(master_, buffer, sizeof buffer) <= 0) return;
      }
    }
  }

  // velmor's wait status once it has ended, -1 if it does not in time.
  int WaitForVelmor() {
    for (const auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
      int status = 0;
      if (waitpid(velmor_, &status, WNOHANG) == velmor_) return status;
      Read(20);
    }
    kill(velmor_, SIGKILL);
    waitpid(velmor_, nullptr, 0);
    return -1;
  }

  bool CommandEnds() {
    for (const auto deadline = Clock::now() + std::chrono::seconds(5); Clock::now() < deadline;) {
      if (!Running(command_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::string directory_;
  int master_ = -1;
  pid_t velmor_ = -1;
  pid_t command_ = -1;
};

TEST_P(PrinterCommandEndTest, TheCommandEndsWithVelmor) {
  const int signal_number = GetParam();
  ASSERT_TRUE(StartAPrint());
  if (signal_number == SIGINT) {
    const char ctrl_c = '\x03';  // typed: the terminal raises SIGINT
    ASSERT_EQ(write(master_, &ctrl_c, 1), 1);
  } else {
    kill(velmor_, signal_number);
  }
  const int status = WaitForVelmor();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), signal_number);
  EXPECT_TRUE(CommandEnds()) << "the printer command " << command_ << " runs on";
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, PrinterCommandEndTest,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& end) {
                           return std::string(sigabbrev_np(end.param));
                         });

}  // namespace
}  // namespace velmor::testing
