/*
 * Signal handlers and ordinary code meet in one static record: the setters store what it takes to
 * give the terminal back, and the handlers use it when a signal comes. A first request to end only
 * leaves its number for Requested to return, while a suspend gives the terminal back, stops and
 * takes it again inside the handler. The setters block signals while they write, so a handler does
 * not run on a half-made change.
 */
#include "fractal/interruption.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace nodra {

namespace {

// Everything here is read by the signal handlers, so it is plain data
// updated with the signals blocked.
struct SignalShared {
  volatile sig_atomic_t requested = 0;
  volatile sig_atomic_t resumed = 0;
  bool installed = false;
  int fd = -1;
  bool raw = false;
  termios normal{};
  termios raw_settings{};
  char leave[256] = {};
  std::size_t leave_length = 0;
  char enter[256] = {};
  std::size_t enter_length = 0;
};

SignalShared shared;  // NOLINT: reachable from signal handlers only this way

void WriteAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void PutTerminalBack() {
  WriteAll(shared.leave, shared.leave_length);
  if (shared.raw) tcsetattr(shared.fd, TCSANOW, &shared.normal);
}

// Reverses PutTerminalBack, in the opposite order: raw mode first, then the screen.
void TakeTerminalAgain() {
  if (shared.raw) tcsetattr(shared.fd, TCSANOW, &shared.raw_settings);
  WriteAll(shared.enter, shared.enter_length);
}

void EndNow(int signal_number) {
  PutTerminalBack();
  ::signal(signal_number, SIG_DFL);
  // The signal is blocked while its own handler runs, so this one stays pending and ends the
  // program by the default action once the handler returns.
  raise(signal_number);
}

void OnEndRequest(int signal_number) {
  // The second request need not be the same signal: SIGINT and then SIGTERM ends the program by
  // SIGTERM.
  if (shared.requested != 0) {
    EndNow(signal_number);
    return;
  }
  shared.requested = signal_number;
}

void OnSuspend(int) {
  // The handler can cut in between a failed call and the code that looks at its errno.
  const int saved_errno = errno;
  PutTerminalBack();
  raise(SIGSTOP);
  // Continued.
  TakeTerminalAgain();
  shared.resumed = 1;
  errno = saved_errno;
}

void Install(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking read returns to look
  sigaction(signal_number, &action, nullptr);
}

class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_;
};

void CopyBytes(std::string_view from, char* to, std::size_t capacity, std::size_t& length) {
  // Longer input is cut: 300 bytes for a 256-byte array keep the first 256, and length becomes
  // 256.
  length = std::min(from.size(), capacity);
  std::memcpy(to, from.data(), length);
}

}  // namespace

Interruption::Interruption() {
  shared.installed = true;
  Install(SIGINT, OnEndRequest);
  Install(SIGTERM, OnEndRequest);
  Install(SIGHUP, OnEndRequest);
  Install(SIGQUIT, EndNow);
  Install(SIGPIPE, EndNow);
  Install(SIGTSTP, OnSuspend);
}

Interruption::~Interruption() {
  // The default actions come back before the record is cleared, so no handler runs on the emptied
  // one.
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP}) ::signal(s, SIG_DFL);
  SignalsBlocked blocked;
  shared = SignalShared();
}

int Interruption::Requested() const {
  return shared.requested;
}

bool Interruption::TakeResumed() {
  if (shared.resumed == 0) return false;
  shared.resumed = 0;
  return true;
}

void Interruption::SetTerminalSettings(int fd, const termios* normal, const termios* raw) {
  SignalsBlocked blocked;
  shared.fd = fd;
  // With either pointer null, raw is false and the handlers leave the terminal modes alone.
  shared.raw = normal != nullptr && raw != nullptr;
  if (shared.raw) {
    shared.normal = *normal;
    shared.raw_settings = *raw;
  }
}

void Interruption::SetScreenBytes(std::string_view leave, std::string_view enter) {
  SignalsBlocked blocked;
  CopyBytes(leave, shared.leave, sizeof shared.leave, shared.leave_length);
  CopyBytes(enter, shared.enter, sizeof shared.enter, shared.enter_length);
}

}  // namespace nodra
