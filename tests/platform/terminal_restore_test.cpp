// The terminal restore as a program that switches its terminal while it
// runs (nodra) uses it, in child processes on a pseudo-terminal: the screen
// bytes and the modes in force at the signal are the ones put back, end
// requests are recorded for an orderly end and a second one ends at once,
// and a resume sets up the terminal again and is reported once.
#include "platform/text/terminal_restore.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/default_signals.h"

namespace platform {
namespace {

constexpr const char* kEnter = "<enter>";
constexpr const char* kLeave = "<leave>";

termios RawOf(const termios& saved) {
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  return raw;
}

struct ChildRun {
  int status = 0;
  std::string output;
  termios modes{};     // the terminal's modes after the child ended
  termios original{};  // before it started
};

// Runs body in a child on a fresh pty; body gets the pty's fd and the modes
// to arm with. The child's _exit code or signal is in status.
template <typename Body>
ChildRun RunOnPty(Body body) {
  ChildRun run;
  int master = -1, slave = -1;
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  tcgetattr(slave, &run.original);
  const pid_t pid = fork();
  if (pid == 0) {
    test_support::RestoreDefaultSignals();
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setsid();  // no job control: a stop comes straight back
    close(master);
    TerminalModes modes;
    modes.input_fd = slave;
    modes.output_fd = slave;
    modes.saved = run.original;
    modes.raw = RawOf(run.original);
    modes.raw_now = false;
    body(slave, modes);
    _exit(99);
  }
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
    }
    if (waitpid(pid, &run.status, WNOHANG) == pid) break;
  }
  tcgetattr(slave, &run.modes);
  close(slave);
  close(master);
  return run;
}

void Arm(const TerminalModes& modes) {
  std::string error;
  if (!ArmTerminalRestore(modes, error)) _exit(100);
}

void GoRaw(int fd, const TerminalModes& modes) {
  tcsetattr(fd, TCSANOW, &modes.raw);
  SetTerminalRaw(true);
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag;
}

TEST(TerminalRestore, TheScreenAndModesInForceAtTheSignalArePutBack) {
  struct Case {
    const char* what;
    bool screen;  // the screen was taken (enter and leave bytes set)
    bool raw;
  };
  const Case cases[] = {
      {"picture shown, key awaited", true, true},
      {"picture shown, terminal's own modes", true, false},
      {"dialogue, key awaited", false, true},
      {"dialogue", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChildRun run = RunOnPty([&c](int fd, TerminalModes modes) {
      Arm(modes);
      if (c.screen) {
        SetTerminalScreen(kEnter, kLeave);
        [[maybe_unused]] ssize_t n = write(fd, kEnter, strlen(kEnter));
      }
      if (c.raw) GoRaw(fd, modes);
      raise(SIGUSR1);
      _exit(1);
    });
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), SIGUSR1);
    EXPECT_TRUE(SameModes(run.modes, run.original));
    // The screen is given back only where it was taken; with none, not a
    // byte is written (the output may be a pipe in a dialogue).
    EXPECT_EQ(run.output, c.screen ? std::string(kEnter) + "\x18" + kLeave : "");
  }
}

TEST(TerminalRestore, ScreenBytesGivenBackAreNotSentAgain) {
  const ChildRun run = RunOnPty([](int fd, TerminalModes modes) {
    Arm(modes);
    SetTerminalScreen(kEnter, kLeave);
    GoRaw(fd, modes);
    SetTerminalScreen("", "");  // the text mode is back
    raise(SIGPROF);
    _exit(1);
  });
  ASSERT_TRUE(WIFSIGNALED(run.status));
  EXPECT_EQ(WTERMSIG(run.status), SIGPROF);
  EXPECT_EQ(run.output, "");
  EXPECT_TRUE(SameModes(run.modes, run.original));
}

TEST(TerminalRestore, EndRequestsAreRecordedAndASecondOneEndsAtOnce) {
  for (int request : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(request));
    const ChildRun run = RunOnPty([request](int fd, TerminalModes modes) {
      modes.orderly_end = true;
      Arm(modes);
      SetTerminalScreen(kEnter, kLeave);
      GoRaw(fd, modes);
      if (EndRequested() != 0) _exit(2);
      raise(request);
      if (EndRequested() != request) _exit(3);
      // Nothing restored yet: the program ends in its own order.
      termios now{};
      tcgetattr(fd, &now);
      if ((now.c_lflag & ICANON) != 0) _exit(4);
      raise(SIGTERM);
      _exit(5);
    });
    ASSERT_TRUE(WIFSIGNALED(run.status)) << WEXITSTATUS(run.status);
    EXPECT_EQ(WTERMSIG(run.status), SIGTERM);
    EXPECT_EQ(run.output, std::string("\x18") + kLeave);
    EXPECT_TRUE(SameModes(run.modes, run.original));
  }
}

TEST(TerminalRestore, AnEndRequestInterruptsABlockingRead) {
  const ChildRun run = RunOnPty([](int, TerminalModes modes) {
    modes.orderly_end = true;
    Arm(modes);
    int fds[2];
    if (pipe(fds) != 0) _exit(2);
    alarm(1);  // SIGALRM ends the program: the read must come back first
    const pid_t self = getpid();
    if (fork() == 0) {
      usleep(50000);
      kill(self, SIGTERM);
      _exit(0);
    }
    char byte;
    const ssize_t n = read(fds[0], &byte, 1);
    _exit(n < 0 && errno == EINTR && EndRequested() == SIGTERM ? 0 : 6);
  });
  ASSERT_TRUE(WIFEXITED(run.status)) << strsignal(WTERMSIG(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(TerminalRestore, AResumeSetsTheTerminalUpAgainAndIsReportedOnce) {
  for (bool raw : {true, false}) {
    SCOPED_TRACE(raw ? "raw" : "terminal's own modes");
    const ChildRun run = RunOnPty([raw](int fd, TerminalModes modes) {
      Arm(modes);
      SetTerminalScreen(kEnter, kLeave);
      if (raw) GoRaw(fd, modes);
      if (TakeResumed()) _exit(2);
      raise(SIGTSTP);  // no job control here: back at once
      if (!TakeResumed()) _exit(3);
      if (TakeResumed()) _exit(4);
      termios now{};
      tcgetattr(fd, &now);
      if (((now.c_lflag & ICANON) == 0) != raw) _exit(5);
      DisarmTerminalRestore();
      _exit(0);
    });
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.output, std::string("\x18") + kLeave + kEnter);
  }
}

TEST(TerminalRestore, AnInputThatIsNoTerminalStillGetsTheHandlers) {
  const ChildRun run = RunOnPty([](int, TerminalModes modes) {
    int fds[2];
    if (pipe(fds) != 0) _exit(2);
    modes.input_fd = fds[0];
    modes.has_modes = false;
    modes.orderly_end = true;
    Arm(modes);
    raise(SIGINT);
    _exit(EndRequested() == SIGINT ? 0 : 3);
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(TerminalRestore, ScreenBytesBeyondTheRecordAreRefused) {
  const ChildRun run = RunOnPty([](int, TerminalModes modes) {
    Arm(modes);
    _exit(SetTerminalScreen(std::string(4096, 'x'), "") ? 1 : 0);
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

}  // namespace
}  // namespace platform
