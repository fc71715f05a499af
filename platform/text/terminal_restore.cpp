#include "platform/text/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Signals that end the program: the terminal is restored, then the signal
// is raised again with its default action, so the exit status (and a core
// dump, where one is due) stays what it would have been.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGABRT, SIGBUS,  SIGFPE, SIGILL};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kSignalCount = std::size(kEndingSignals) + std::size(kOtherSignals);
constexpr std::size_t kLargestString = 120;

struct RestoreRecord {
  volatile sig_atomic_t armed = 0;
  int input_fd = 0;
  int output_fd = 1;
  termios saved{};
  termios raw{};
  char enter[kLargestString]{};
  std::size_t enter_length = 0;
  char leave[kLargestString]{};
  std::size_t leave_length = 0;
  int wake_fd = -1;
  int installed = 0;  // how many of signals[] have our handler
  int signals[kSignalCount]{};
  struct sigaction previous[kSignalCount] {};
  bool exit_hook_installed = false;
};

// The restore record: the one process-wide variable, reached by the signal
// handlers (see terminal_restore.h).
RestoreRecord g_restore;

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, bytes, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void Leave() {
  // CAN first: it ends any escape sequence cut short by the signal.
  WriteAll(g_restore.output_fd, "\x18", 1);
  WriteAll(g_restore.output_fd, g_restore.leave, g_restore.leave_length);
  tcsetattr(g_restore.input_fd, TCSANOW, &g_restore.saved);
}

void Wake() {
  if (g_restore.wake_fd >= 0) {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t n = write(g_restore.wake_fd, &byte, 1);
  }
}

void Enter() {
  tcsetattr(g_restore.input_fd, TCSANOW, &g_restore.raw);
  WriteAll(g_restore.output_fd, g_restore.enter, g_restore.enter_length);
  Wake();  // the backend redraws the whole screen
}

void OnEndingSignal(int signal_number) {
  if (g_restore.armed) {
    g_restore.armed = 0;
    Leave();
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  // Pending until this handler returns (the signal is blocked in it); a
  // fault then strikes again at once.
  raise(signal_number);
}

void OnSuspend(int) {
  const int saved_errno = errno;
  if (g_restore.armed) Leave();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t just_tstp;
  sigemptyset(&just_tstp);
  sigaddset(&just_tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &just_tstp, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &just_tstp, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  // Set up again here too: where the stop is not carried out (an orphaned
  // process group) no SIGCONT follows.
  if (g_restore.armed) Enter();
  errno = saved_errno;
}

void OnResume(int) {
  const int saved_errno = errno;
  if (g_restore.armed) Enter();
  errno = saved_errno;
}

void OnResize(int) {
  const int saved_errno = errno;
  Wake();
  errno = saved_errno;
}

void RestoreAtExit() {
  if (g_restore.armed) {
    g_restore.armed = 0;
    Leave();
  }
}

bool CopyString(std::string_view from, char* to, std::size_t& length) {
  if (from.size() > kLargestString) return false;
  std::memcpy(to, from.data(), from.size());
  length = from.size();
  return true;
}

}  // namespace

bool ArmTerminalRestore(const TerminalModes& modes, std::string& error) {
  if (g_restore.armed) {
    error = "a terminal is open already";
    return false;
  }
  if (!CopyString(modes.enter, g_restore.enter, g_restore.enter_length) ||
      !CopyString(modes.leave, g_restore.leave, g_restore.leave_length)) {
    error = "terminal set-up strings too long";
    return false;
  }
  g_restore.input_fd = modes.input_fd;
  g_restore.output_fd = modes.output_fd;
  g_restore.saved = modes.saved;
  g_restore.raw = modes.raw;
  g_restore.wake_fd = modes.wake_fd;

  // Every handler runs with all of these blocked, so one cannot interrupt
  // another halfway through a restore.
  sigset_t all_ours;
  sigemptyset(&all_ours);
  for (int s : kEndingSignals) sigaddset(&all_ours, s);
  for (int s : kOtherSignals) sigaddset(&all_ours, s);

  int k = 0;
  const auto install = [&](int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = all_ours;
    action.sa_flags = flags;
    g_restore.signals[k] = signal_number;
    sigaction(signal_number, &action, &g_restore.previous[k]);
    ++k;
  };
  g_restore.armed = 1;
  for (int s : kEndingSignals) {
    // A stop request the program was started to ignore (nohup, a job whose
    // Ctrl-C belongs to another) stays ignored; crashes are always caught.
    struct sigaction current {};
    sigaction(s, nullptr, &current);
    const bool request = s == SIGINT || s == SIGTERM || s == SIGHUP || s == SIGQUIT;
    if (request && current.sa_handler == SIG_IGN) continue;
    install(s, OnEndingSignal, 0);
  }
  install(SIGTSTP, OnSuspend, SA_RESTART);
  install(SIGCONT, OnResume, SA_RESTART);
  install(SIGWINCH, OnResize, SA_RESTART);
  g_restore.installed = k;
  if (!g_restore.exit_hook_installed)
    g_restore.exit_hook_installed = std::atexit(RestoreAtExit) == 0;
  return true;
}

void DisarmTerminalRestore() {
  if (!g_restore.armed) return;
  g_restore.armed = 0;
  for (int k = 0; k < g_restore.installed; ++k)
    sigaction(g_restore.signals[k], &g_restore.previous[k], nullptr);
  g_restore.installed = 0;
  g_restore.wake_fd = -1;
}

bool TerminalRestoreArmed() {
  return g_restore.armed != 0;
}

void RestoreTerminalNow() {
  WriteAll(g_restore.output_fd, g_restore.leave, g_restore.leave_length);
  tcsetattr(g_restore.input_fd, TCSADRAIN, &g_restore.saved);
}

}  // namespace platform
