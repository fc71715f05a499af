// The terminal backend on a pseudo-terminal: what it shows (through the test
// terminal of vt_screen.h), which modes it leaves behind, which keys it
// reads, and how the terminal is restored when the program is stopped by a
// signal or a crash (in a child process).
#include "platform/text/terminal_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text/cp437.h"
#include "platform/text/date_setting.h"
#include "tests/platform/vt_screen.h"
#include "tests/support/default_signals.h"

namespace platform {
namespace {

using testing::VtScreen;

class Pty {
 public:
  Pty(int columns, int rows) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(grantpt(master_), 0);
    EXPECT_EQ(unlockpt(master_), 0);
    slave_name_ = ptsname(master_);
    slave_ = open(slave_name_.c_str(), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave_, 0);
    Resize(columns, rows);
    EXPECT_EQ(tcgetattr(slave_, &original_), 0);
  }
  ~Pty() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }

  int Slave() const { return slave_; }
  int Master() const { return master_; }
  const std::string& SlaveName() const { return slave_name_; }
  const termios& Original() const { return original_; }
  void CloseMaster() {
    close(master_);
    master_ = -1;
  }

  void Resize(int columns, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Everything the program wrote, read until it has been quiet a while.
  std::string Output(int quiet_ms = 50) {
    std::string out;
    char buffer[4096];
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, quiet_ms) <= 0) break;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }

  termios Modes() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slave_name_;
  termios original_{};
};

void ExpectSameModes(const termios& a, const termios& b) {
  EXPECT_EQ(a.c_iflag, b.c_iflag);
  EXPECT_EQ(a.c_oflag, b.c_oflag);
  EXPECT_EQ(a.c_lflag, b.c_lflag);
  EXPECT_EQ(a.c_cflag, b.c_cflag);
  EXPECT_EQ(a.c_cc[VMIN], b.c_cc[VMIN]);
}

TextScreen BlueScreen() {
  TextScreen screen;
  screen.SetTextColour(15);
  screen.SetBackground(1);
  screen.ClearWindow();
  screen.GotoXY(3, 2);
  screen.Write(Utf8ToCp437("╔════╗ Velmor"));
  screen.GotoXY(3, 3);
  screen.Write(Utf8ToCp437("╚════╝ Σ x²"));
  return screen;
}

std::unique_ptr<TerminalBackend> Open(const Pty& pty) {
  std::string error;
  auto backend = OpenTerminalOn(pty.Slave(), pty.Slave(), error);
  EXPECT_NE(backend, nullptr) << error;
  return backend;
}

std::vector<int> ReadCodes(TerminalBackend& backend, int count) {
  std::vector<int> codes;
  for (int i = 0; i < count; ++i) codes.push_back(backend.NextKeyCode());
  return codes;
}

TEST(TerminalBackend, RefusesWhatIsNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string error;
  EXPECT_EQ(OpenTerminalOn(fds[0], fds[1], error), nullptr);
  EXPECT_EQ(error, "standard input is not a terminal");
  Pty pty(80, 25);
  EXPECT_EQ(OpenTerminalOn(pty.Slave(), fds[1], error), nullptr);
  EXPECT_EQ(error, "standard output is not a terminal");
  close(fds[0]);
  close(fds[1]);
}

TEST(TerminalBackend, OnlyOneTerminalAtATime) {
  Pty pty(80, 25);
  auto first = Open(pty);
  std::string error;
  EXPECT_EQ(OpenTerminalOn(pty.Slave(), pty.Slave(), error), nullptr);
  EXPECT_EQ(error, "a terminal is open already");
  first->Close();
  EXPECT_NE(OpenTerminalOn(pty.Slave(), pty.Slave(), error), nullptr);
}

TEST(TerminalBackend, RawModeWhileOpenAndEverythingBackOnClose) {
  Pty pty(80, 25);
  VtScreen vt(80, 25);
  auto backend = Open(pty);
  const termios raw = pty.Modes();
  EXPECT_FALSE(raw.c_lflag & ICANON);
  EXPECT_FALSE(raw.c_lflag & ECHO);
  EXPECT_TRUE(raw.c_lflag & ISIG);  // Ctrl-C still raises SIGINT
  EXPECT_FALSE(raw.c_iflag & ICRNL);
  EXPECT_FALSE(raw.c_iflag & IXON);
  vt.Apply(pty.Output());
  EXPECT_TRUE(vt.AlternateScreen());
  EXPECT_FALSE(vt.AutoWrap());

  backend->Close();
  ExpectSameModes(pty.Modes(), pty.Original());
  vt.Apply(pty.Output());
  EXPECT_FALSE(vt.AlternateScreen());
  EXPECT_TRUE(vt.CursorVisible());
  EXPECT_TRUE(vt.AutoWrap());
  EXPECT_TRUE(vt.Unknown().empty());
  backend->Close();  // a second close changes nothing
  EXPECT_EQ(pty.Output(10), "");
}

TEST(TerminalBackend, DrawsChangesAndLeavesTheClosingScreenVisible) {
  Pty pty(80, 30);
  VtScreen vt(80, 30);
  vt.Apply("shell prompt$ \r\n");
  auto backend = Open(pty);
  TextScreen screen = BlueScreen();
  backend->Present(screen);
  vt.Apply(pty.Output());
  EXPECT_EQ(vt.RowText(2 + 2), "  ╔════╗ Velmor" + std::string(65, ' '));  // centred: two rows down
  EXPECT_EQ(vt.At(3, 4).fg, 97);
  EXPECT_EQ(vt.At(3, 4).bg, 44);

  screen.GotoXY(1, 25);
  screen.Write("Quit");
  backend->Present(screen);
  const std::string delta = pty.Output();
  EXPECT_LT(delta.size(), 40u);
  vt.Apply(delta);
  EXPECT_EQ(vt.RowText(27).substr(0, 4), "Quit");

  backend->Close(&screen);
  vt.Apply(pty.Output());
  EXPECT_TRUE(vt.Unknown().empty());
  EXPECT_FALSE(vt.AlternateScreen());
  EXPECT_EQ(vt.RowText(1).substr(0, 14), "shell prompt$ ");
  // The closing screen follows the shell's last line, then the prompt's line.
  EXPECT_EQ(vt.RowText(1 + 2), "  ╔════╗ Velmor" + std::string(65, ' '));
  EXPECT_EQ(vt.At(3, 3).bg, 44);
  EXPECT_EQ(vt.RowText(1 + 25).substr(0, 4), "Quit");
  EXPECT_EQ(vt.CursorRow(), 27);
  EXPECT_EQ(vt.CursorColumn(), 1);
  ExpectSameModes(pty.Modes(), pty.Original());
}

TEST(TerminalBackend, DecodesKeysAndALoneEsc) {
  Pty pty(80, 25);
  auto backend = Open(pty);
  EXPECT_FALSE(backend->KeyWaiting());
  pty.Type("\x1b[Ax\r\x1b[[E\x7f");
  EXPECT_EQ(ReadCodes(*backend, 7), (std::vector<int>{0, 72, 'x', 13, 0, 63, 8}));
  pty.Type("\x1b");
  EXPECT_EQ(backend->NextKeyCode(), 27);
  pty.Type("\xc3\xa9");
  EXPECT_EQ(backend->NextKeyCode(), 0x82);

  pty.Type("q");
  bool waiting = false;
  for (int i = 0; i < 100 && !waiting; ++i) {
    waiting = backend->KeyWaiting();
    if (!waiting) usleep(2000);
  }
  EXPECT_TRUE(waiting);
  EXPECT_EQ(backend->NextKeyCode(), 'q');
  EXPECT_FALSE(backend->KeyWaiting());
}

TEST(TerminalBackend, ResizeRedrawsAndSmallTerminalAsksToEnlarge) {
  Pty pty(80, 25);
  auto backend = Open(pty);
  const TextScreen screen = BlueScreen();
  backend->Present(screen);
  pty.Output();

  // The pty is not this process's controlling terminal, so the resize
  // signal is sent by hand, as the kernel would.
  pty.Resize(100, 30);
  raise(SIGWINCH);
  backend->Present(screen);
  VtScreen big(100, 30);
  big.Apply(pty.Output());
  EXPECT_EQ(big.RowText(2 + 2).substr(10, 20), "  ╔════╗");
  EXPECT_EQ(big.At(13, 4).bg, 44);

  pty.Resize(60, 20);
  raise(SIGWINCH);
  EXPECT_FALSE(backend->KeyWaiting());  // a resize shows at once, even while keys are read
  VtScreen small(60, 20);
  small.Apply(pty.Output());
  std::string all;
  for (int r = 1; r <= 20; ++r) all += small.RowText(r);
  EXPECT_NE(all.find("Please enlarge the terminal to at least 80x25"), std::string::npos);
  pty.Type("a");  // unseen, so dropped
  usleep(20000);
  EXPECT_FALSE(backend->KeyWaiting());

  pty.Resize(80, 25);
  raise(SIGWINCH);
  pty.Type("b");
  EXPECT_EQ(backend->NextKeyCode(), 'b');
  VtScreen back(80, 25);
  back.Apply(pty.Output());
  EXPECT_EQ(back.RowText(2).substr(0, 20), "  ╔════╗");
}

TEST(TerminalBackend, ACoveringPictureHoldsTheTextBackAndIsDrawnAgainOnResize) {
  Pty pty(80, 25);
  auto backend = Open(pty);
  backend->Present(BlueScreen());
  pty.Output();

  int redraws = 0;
  backend->Cover([&] { ++redraws; });
  TextScreen later = BlueScreen();
  later.GotoXY(3, 5);
  later.Write(Utf8ToCp437("after the plot"));
  backend->Present(later);  // held back: the picture is on the terminal
  EXPECT_EQ(pty.Output(), "");

  pty.Resize(100, 30);
  raise(SIGWINCH);
  pty.Type("k");
  EXPECT_EQ(backend->NextKeyCode(), 'k');
  EXPECT_EQ(redraws, 1);        // the picture is drawn again for the new size
  EXPECT_EQ(pty.Output(), "");  // and no text over it

  backend->Uncover();
  VtScreen back(100, 30);
  back.Apply(pty.Output());
  // The whole text screen as last presented, centred in the larger terminal.
  EXPECT_EQ(back.RowText(2 + 2).substr(10, 20), "  ╔════╗");
  EXPECT_EQ(back.RowText(5 + 2).substr(10, 16), "  after the plot");
  EXPECT_EQ(redraws, 1);
}

TEST(TerminalBackend, KeysCountWhileAPictureCoversATerminalTooSmallForText) {
  Pty pty(60, 20);
  auto backend = Open(pty);
  backend->Present(BlueScreen());  // asks to enlarge the terminal
  pty.Output();
  pty.Type("a");  // unseen, so dropped
  usleep(20000);
  EXPECT_FALSE(backend->KeyWaiting());
  backend->Cover([] {});  // a picture fits any size: its key counts
  pty.Type("k");
  usleep(20000);
  ASSERT_TRUE(backend->KeyWaiting());
  EXPECT_EQ(backend->NextKeyCode(), 'k');
  backend->Uncover();
}

TEST(TerminalBackend, BellSleepAndDate) {
  setenv("VELMOR_DATE", "2024-02-29", 1);
  Pty pty(80, 25);
  auto backend = Open(pty);
  unsetenv("VELMOR_DATE");
  pty.Output();
  backend->Bell();
  VtScreen vt(80, 25);
  vt.Apply(pty.Output());
  EXPECT_EQ(vt.Bells(), 1);

  const auto start = std::chrono::steady_clock::now();
  backend->Sleep(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

  const CalendarDate today = backend->Today();
  EXPECT_EQ(today.year, 2024);
  EXPECT_EQ(today.month, 2);
  EXPECT_EQ(today.day, 29);
}

TEST(DateSetting, AcceptsOnlyRealDates) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case& c :
       {Case{"2005-07-04", true}, Case{"2024-02-29", true}, Case{"2000-02-29", true},
        Case{"1900-02-29", false}, Case{"2023-02-29", false}, Case{"2005-7-4", false},
        Case{"2005-13-01", false}, Case{"2005-04-31", false}, Case{"2005-00-10", false},
        Case{"", false}, Case{"today", false}, Case{"2005-07-04x", false}}) {
    EXPECT_EQ(ParseDateSetting(c.text).has_value(), c.valid) << c.text;
  }
  const auto date = ParseDateSetting("1999-12-31");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 1999);
  EXPECT_EQ(date->month, 12);
  EXPECT_EQ(date->day, 31);
}

// Runs `body` in a child process that has opened the terminal backend on the
// pty (as its controlling terminal, so typed Ctrl-C raises SIGINT), and
// returns its wait status and everything it wrote. The child starts with
// every signal at its default action, but those in ignored ignored (as
// nohup starts a program).
struct ChildResult {
  int status = 0;
  std::string output;
};

template <typename Body>
ChildResult RunChild(Pty& pty, Body body, std::string_view typed = {},
                     std::initializer_list<int> ignored = {}) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    test_support::RestoreDefaultSignals();
    for (const int s : ignored) signal(s, SIG_IGN);
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setsid();
    const int tty = open(pty.SlaveName().c_str(), O_RDWR);
    ioctl(tty, TIOCSCTTY, 0);
    std::string error;
    auto backend = OpenTerminalOn(tty, tty, error);
    if (!backend) _exit(100);
    backend->Present(BlueScreen());
    [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
    body(*backend);
    _exit(0);
  }
  close(ready[1]);
  char byte;
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  ChildResult result;
  if (!typed.empty()) pty.Type(typed);
  for (;;) {  // keep reading so the child never blocks on a full pty
    result.output += pty.Output(20);
    const pid_t done = waitpid(pid, &result.status, WNOHANG);
    if (done == pid) break;
  }
  result.output += pty.Output(20);
  return result;
}

void ExpectRestored(const Pty& pty, const ChildResult& result) {
  VtScreen vt(80, 25);
  vt.Apply(result.output);
  EXPECT_FALSE(vt.AlternateScreen());
  EXPECT_TRUE(vt.CursorVisible());
  EXPECT_TRUE(vt.AutoWrap());
  ExpectSameModes(pty.Modes(), pty.Original());
}

TEST(TerminalBackend, SignalsAndCrashesRestoreTheTerminal) {
  // Every signal whose default action ends the program.
  for (int signal_number :
       {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGSEGV,   SIGABRT,  SIGBUS,       SIGFPE,
        SIGILL,  SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,      SIGPOLL,
        SIGPIPE, SIGPWR,  SIGSTKFLT, SIGSYS,  SIGTRAP,   SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
    SCOPED_TRACE(strsignal(signal_number));
    Pty pty(80, 25);
    const ChildResult result = RunChild(pty, [signal_number](TerminalBackend&) {
      raise(signal_number);
      _exit(1);
    });
    ASSERT_TRUE(WIFSIGNALED(result.status));
    EXPECT_EQ(WTERMSIG(result.status), signal_number);
    ExpectRestored(pty, result);
  }
}

TEST(TerminalBackend, SignalsTheProgramWasStartedToIgnoreStayIgnored) {
  for (int signal_number : {SIGUSR1, SIGPIPE, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    Pty pty(80, 25);
    const ChildResult result =
        RunChild(pty,
                 [signal_number](TerminalBackend& backend) {
                   raise(signal_number);
                   backend.Close();
                   _exit(4);
                 },
                 {}, {signal_number});  // ignored from the start, as nohup starts it
    ASSERT_TRUE(WIFEXITED(result.status));
    EXPECT_EQ(WEXITSTATUS(result.status), 4);
    ExpectRestored(pty, result);
  }
}

// A file-size limit fails the write (the save reports it) instead of ending
// the program with the terminal left raw on the alternate screen.
TEST(TerminalBackend, FileSizeLimitFailsTheWriteAndTheProgramGoesOn) {
  Pty pty(80, 25);
  const std::string path =
      ::testing::TempDir() + "terminal_backend_fsize_" + std::to_string(getpid());
  const ChildResult result = RunChild(pty, [&path](TerminalBackend& backend) {
    const rlimit none{0, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(101);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(102);
    const ssize_t written = write(fd, "data", 4);
    const int error = errno;
    close(fd);
    backend.Close();
    _exit(written < 0 && error == EFBIG ? 0 : 103);
  });
  unlink(path.c_str());
  ASSERT_TRUE(WIFEXITED(result.status)) << "ended by " << strsignal(WTERMSIG(result.status));
  EXPECT_EQ(WEXITSTATUS(result.status), 0);
  ExpectRestored(pty, result);
}

TEST(TerminalBackend, CtrlCTypedEndsTheProgramCleanly) {
  Pty pty(80, 25);
  const ChildResult result = RunChild(
      pty,
      [](TerminalBackend& backend) {
        for (;;) backend.NextKeyCode();
      },
      "\x03");
  ASSERT_TRUE(WIFSIGNALED(result.status));
  EXPECT_EQ(WTERMSIG(result.status), SIGINT);
  ExpectRestored(pty, result);
}

TEST(TerminalBackend, ExitWithoutCloseStillRestores) {
  Pty pty(80, 25);
  const ChildResult result = RunChild(pty, [](TerminalBackend&) { exit(3); });
  ASSERT_TRUE(WIFEXITED(result.status));
  EXPECT_EQ(WEXITSTATUS(result.status), 3);
  ExpectRestored(pty, result);
}

TEST(TerminalBackend, SuspendWithoutJobControlComesStraightBack) {
  // In a process group no shell controls, Ctrl-Z cannot stop the program;
  // the terminal is left and set up again at once, and keys still work.
  Pty pty(80, 25);
  const ChildResult result = RunChild(
      pty,
      [](TerminalBackend& backend) {
        while (backend.NextKeyCode() != 'q') {
        }
        backend.Close();
        _exit(7);
      },
      "\x1aq");
  ASSERT_TRUE(WIFEXITED(result.status));
  EXPECT_EQ(WEXITSTATUS(result.status), 7);
  const auto count = [&](std::string_view what) {
    int n = 0;
    for (auto at = result.output.find(what); at != std::string::npos;
         at = result.output.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("\x1b[?1049h"), 2);  // set up at start and after the suspend
  EXPECT_EQ(count("\x1b[?1049l"), 2);  // left for the suspend and at the close
  ExpectRestored(pty, result);
}

TEST(TerminalBackend, LostTerminalEndsTheProgramAsAHangUp) {
  Pty pty(80, 25);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pty.Master());  // the parent's close must be the last one
    std::string error;
    auto backend = OpenTerminalOn(pty.Slave(), pty.Slave(), error);
    if (!backend) _exit(100);
    [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
    for (;;) backend->NextKeyCode();
  }
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  pty.Output(10);
  pty.CloseMaster();
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

}  // namespace
}  // namespace platform
