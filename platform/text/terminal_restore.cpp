#include "platform/text/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace platform {
namespace {

// Signals whose default action ends the program: the terminal is restored,
// then the signal is raised again with its default action, so the exit
// status (and a core dump, where one is due) stays what it would have been.
// The real-time signals, which end the program too, are added at run time.
constexpr int kRequestSignals[] = {SIGINT, SIGTERM, SIGHUP};  // may ask for an orderly end
constexpr int kOtherEndingSignals[] = {
    SIGQUIT,   SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,
#if defined(SIGSTKFLT)
    SIGSTKFLT,
#endif
};
// Faults: always caught, even when the program was started ignoring them.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGXFSZ};
constexpr int kMostSignals = 96;
// How many ending signals the record has room for beside the other signals.
constexpr int kMostEndingSignals = kMostSignals - static_cast<int>(std::size(kOtherSignals));
constexpr std::size_t kLargestString = 256;
// Process groups ended with the program: a few printer commands at most.
constexpr int kMostGroups = 32;

struct RestoreRecord {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t raw_now = 1;
  volatile sig_atomic_t end_requested = 0;
  volatile sig_atomic_t resumed = 0;
  bool orderly_end = false;
  bool has_modes = true;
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
  int signals[kMostSignals]{};
  struct sigaction previous[kMostSignals] {};
  bool exit_hook_installed = false;
  volatile sig_atomic_t groups[kMostGroups]{};  // 0: a free slot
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
  if (g_restore.leave_length > 0) {
    // CAN first: it ends any escape sequence cut short by the signal.
    WriteAll(g_restore.output_fd, "\x18", 1);
    WriteAll(g_restore.output_fd, g_restore.leave, g_restore.leave_length);
  }
  if (g_restore.has_modes) tcsetattr(g_restore.input_fd, TCSANOW, &g_restore.saved);
}

void Wake() {
  if (g_restore.wake_fd >= 0) {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t n = write(g_restore.wake_fd, &byte, 1);
  }
}

void Enter() {
  if (g_restore.has_modes) {
    tcsetattr(g_restore.input_fd, TCSANOW, g_restore.raw_now ? &g_restore.raw : &g_restore.saved);
  }
  WriteAll(g_restore.output_fd, g_restore.enter, g_restore.enter_length);
  g_restore.resumed = 1;
  Wake();  // the backend redraws the whole screen
}

// Whether signal_number is one of signals.
template <std::size_t kCount>
bool OneOf(const int (&signals)[kCount], int signal_number) {
  for (int s : signals)
    if (s == signal_number) return true;
  return false;
}

void OnEndingSignal(int signal_number) {
  if (g_restore.armed && g_restore.orderly_end && g_restore.end_requested == 0 &&
      OneOf(kRequestSignals, signal_number)) {
    g_restore.end_requested = signal_number;  // the program ends in its own order
    return;
  }
  EndNamedGroupsNow();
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

// The write that crossed the limit fails with EFBIG; nothing else to do.
void OnFileTooLarge(int) {}

void RestoreAtExit() {
  EndNamedGroupsNow();
  if (g_restore.armed) {
    g_restore.armed = 0;
    Leave();
  }
}

bool CopyString(std::string_view from, char* to, std::size_t& length) {
  if (from.size() > kLargestString) return false;
  if (!from.empty())
    std::memcpy(to, from.data(), from.size());  // an empty view may hold no pointer
  length = from.size();
  return true;
}

class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t saved_;
};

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
  g_restore.has_modes = modes.has_modes;
  g_restore.saved = modes.saved;
  g_restore.raw = modes.raw;
  g_restore.raw_now = modes.raw_now ? 1 : 0;
  g_restore.wake_fd = modes.wake_fd;
  g_restore.orderly_end = modes.orderly_end;
  g_restore.end_requested = 0;
  g_restore.resumed = 0;

  // The ending signals: the fixed ones and the real-time ones.
  int ending[kMostSignals];
  int ending_count = 0;
  for (int s : kRequestSignals) ending[ending_count++] = s;
  for (int s : kOtherEndingSignals) ending[ending_count++] = s;
  for (int s : kCrashSignals) ending[ending_count++] = s;
  for (int s = SIGRTMIN; s <= SIGRTMAX && ending_count < kMostEndingSignals; ++s)
    ending[ending_count++] = s;

  // Every handler runs with all of these blocked, so one cannot interrupt
  // another halfway through a restore.
  sigset_t all_ours;
  sigemptyset(&all_ours);
  for (int k = 0; k < ending_count; ++k) sigaddset(&all_ours, ending[k]);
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
  for (int e = 0; e < ending_count; ++e) {
    const int s = ending[e];
    struct sigaction current {};
    sigaction(s, nullptr, &current);
    if (!OneOf(kCrashSignals, s) && current.sa_handler == SIG_IGN) continue;
    // No restart for the end requests: a blocking read returns, so the
    // program can look at the request.
    install(s, OnEndingSignal, 0);
  }
  install(SIGTSTP, OnSuspend, SA_RESTART);
  install(SIGCONT, OnResume, SA_RESTART);
  install(SIGWINCH, OnResize, SA_RESTART);
  install(SIGXFSZ, OnFileTooLarge, SA_RESTART);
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
  g_restore.end_requested = 0;
}

bool TerminalRestoreArmed() {
  return g_restore.armed != 0;
}

void RestoreTerminalNow() {
  WriteAll(g_restore.output_fd, g_restore.leave, g_restore.leave_length);
  if (g_restore.has_modes) tcsetattr(g_restore.input_fd, TCSADRAIN, &g_restore.saved);
}

void SetTerminalRaw(bool raw) {
  g_restore.raw_now = raw ? 1 : 0;
}

bool SetTerminalScreen(std::string_view enter, std::string_view leave) {
  if (enter.size() > kLargestString || leave.size() > kLargestString) return false;
  // A handler must never see half a string.
  SignalsBlocked blocked;
  CopyString(enter, g_restore.enter, g_restore.enter_length);
  CopyString(leave, g_restore.leave, g_restore.leave_length);
  return true;
}

int EndRequested() {
  return g_restore.end_requested;
}

bool TakeResumed() {
  if (g_restore.resumed == 0) return false;
  g_restore.resumed = 0;
  return true;
}

bool EndGroupWithProgram(pid_t group) {
  if (group <= 0) return false;
  for (volatile sig_atomic_t& slot : g_restore.groups)
    if (slot == group) return true;
  for (volatile sig_atomic_t& slot : g_restore.groups) {
    if (slot == 0) {
      slot = static_cast<sig_atomic_t>(group);  // one store: a handler sees all or nothing
      return true;
    }
  }
  return false;
}

void ForgetGroup(pid_t group) {
  for (volatile sig_atomic_t& slot : g_restore.groups)
    if (slot == group) slot = 0;
}

void EndNamedGroupsNow() {
  const int saved_errno = errno;
  for (volatile sig_atomic_t& slot : g_restore.groups) {
    const pid_t group = slot;
    if (group > 0) kill(-group, SIGTERM);
  }
  errno = saved_errno;
}

}  // namespace platform
