/*
 * Runs a program either through three pipes or on a pseudo-terminal, and collects what it prints
 * and how it ended. The piped run is a single call that starts the child, feeds and reads it in
 * one poll loop, then reaps it. A terminal session lives as long as its object: reads append to
 * one growing output buffer, which the text searches look through from its start. The session's
 * exit status stays negative until the child has been reaped, and the destructor relies on that to
 * decide whether there is still a process to kill.
 */
#include "tests/fractal/support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "tests/support/default_signals.h"

extern char** environ;

namespace nodra_test {

namespace {

// The filter applies to inherited entries only, so NODRA_ entries in extra survive: with
// NODRA_THREADS=8 inherited and NODRA_THREADS=4 in extra, the program sees just 4.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "NODRA_", 6) != 0) entries.emplace_back(*e);
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

// Builds the null-terminated array that exec and spawn calls expect. The pointers borrow from
// strings, which must stay alive and unchanged while the array is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Writes to a pipe whose reader may be gone: EPIPE instead of SIGPIPE,
// for this thread only, so that nothing else in the test process (nor a
// program it starts) finds SIGPIPE ignored.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe_signal, old_mask, pending;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
  sigpending(&pending);
  // A SIGPIPE that was already pending belongs to someone else and must not be consumed below.
  const bool was_pending = sigismember(&pending, SIGPIPE) != 0;
  const ssize_t n = write(fd, data, size);
  if (n < 0 && errno == EPIPE && !was_pending) {
    const timespec now{0, 0};
    sigtimedwait(&pipe_signal, nullptr, &now);  // the one this write raised
  }
  // The calls after the write may change errno, and the caller should find the write's own.
  const int saved_errno = errno;
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  errno = saved_errno;
  return n;
}

// Folds both ways of ending into one number: exit code 3 gives 3, and death by SIGINT (2) gives
// 130.
int StatusOf(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::string& input,
                      const std::vector<std::string>& environment,
                      const std::vector<std::string>& arguments) {
  ProgramRun run;
  int in[2], out[2], err[2];
  // The copies that dup2 makes in the child lose the close-on-exec flag, so it keeps only
  // descriptors 0, 1 and 2. If it inherited in[1] too, it would never see the end of its own
  // input.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t every_signal, no_signal;
  sigfillset(&every_signal);
  sigemptyset(&no_signal);
  // Ignored signals and the signal mask survive exec, so both are reset; otherwise the test
  // process's settings would change how the program reacts to signals.
  posix_spawnattr_setsigdefault(&attributes, &every_signal);
  posix_spawnattr_setsigmask(&attributes, &no_signal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<std::string> env = Environment(environment);
  std::vector<char*> envp = Pointers(env);
  std::vector<std::string> argument_strings = {path};
  argument_strings.insert(argument_strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = Pointers(argument_strings);
  pid_t child = -1;
  const int spawned =
      posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The child's ends must be closed here as well: while this process holds out[1] or err[1],
  // reading the other end never reports end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    return run;
  }
  // Feed the input and read both outputs together, so that no pipe fills.
  std::size_t fed = 0;
  int input_fd = in[1];
  if (input.empty()) {
    close(input_fd);
    input_fd = -1;
  }
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {input_fd, POLLOUT, 0}};
    // The input entry is last so that it can be left out of the poll once everything is fed.
    const int count = input_fd >= 0 ? 3 : 2;
    if (poll(fds, count, 30000) <= 0) break;
    char buffer[65536];
    // Any event counts, not just POLLIN: a closed pipe may report only POLLHUP, and the read then
    // returns 0, which marks the stream as ended.
    if (fds[0].revents != 0) {
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0)
        out_open = false;
      else
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    if (fds[1].revents != 0) {
      const ssize_t n = read(err[0], buffer, sizeof buffer);
      if (n <= 0)
        err_open = false;
      else
        run.err.append(buffer, static_cast<std::size_t>(n));
    }
    if (input_fd >= 0 && fds[2].revents != 0) {
      const ssize_t n = WriteWithoutSigpipe(input_fd, input.data() + fed, input.size() - fed);
      if (n > 0) fed += static_cast<std::size_t>(n);
      // A failed write, such as EPIPE from a program that ended early, stops the feeding but not
      // the reading of its output.
      if (n <= 0 || fed == input.size()) {
        close(input_fd);
        input_fd = -1;
      }
    }
    if (!out_open) fds[0].fd = -1;
    if (!err_open) fds[1].fd = -1;
  }
  if (input_fd >= 0) close(input_fd);
  close(out[0]);
  close(err[0]);
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  run.status = StatusOf(wait_status);
  return run;
}

TerminalSession::TerminalSession(const std::string& path,
                                 const std::vector<std::string>& environment) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 24;
  std::vector<std::string> env = Environment(environment);
  std::vector<char*> envp = Pointers(env);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};
  // The terminal's settings as the program finds them: those of a new
  // terminal, given to it before the program starts (read afterwards, they
  // could already be the program's own).
  int probe_master = -1;
  int probe_slave = -1;
  if (openpty(&probe_master, &probe_slave, nullptr, nullptr, &size) == 0) {
    tcgetattr(probe_slave, &start_settings_);
    close(probe_slave);
    close(probe_master);
  }
  // The child gets the new terminal as its controlling terminal and standard streams; this process
  // keeps the master side.
  child_ = forkpty(&master_, nullptr, &start_settings_, &size);
  if (child_ == 0) {
    test_support::RestoreDefaultSignals();
    execve(path.c_str(), argv, envp.data());
    // Reached only if execve fails. _exit skips the exit handlers and buffered output copied from
    // the test process.
    _exit(127);
  }
}

TerminalSession::~TerminalSession() {
  // Once reaped, the pid may belong to another process, and kill with -1 would signal every
  // process it may reach.
  if (child_ > 0 && status_ < 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

// The bytes arrive as keystrokes and pass through the terminal's line handling: "\x03" becomes
// SIGINT while the program leaves ISIG set.
void TerminalSession::Type(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

bool TerminalSession::ReadSome(int timeout_ms) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return false;
  char buffer[65536];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  // On Linux the read fails with EIO once no process has the terminal side open, so false means
  // either time up or no more output.
  if (n <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

// Text that appeared before the call matches at once, so waiting for a second occurrence needs
// another marker. The deadline is fixed at entry; arriving output does not extend it.
bool TerminalSession::WaitFor(const std::string& text, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (output_.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    ReadSome(static_cast<int>(left.count()));
  }
  return true;
}

// Uses the full time even when nothing arrives, so tests can also use it as a measured pause.
void TerminalSession::Drain(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    ReadSome(static_cast<int>(left.count()));
  }
}

// Reaps the child when it has ended and keeps its status, since waitpid can deliver that only
// once.
bool TerminalSession::Running() {
  if (status_ >= 0) return false;
  int wait_status = 0;
  if (waitpid(child_, &wait_status, WNOHANG) == child_) {
    status_ = StatusOf(wait_status);
    return false;
  }
  return true;
}

int TerminalSession::WaitForExit(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    // Reading while waiting keeps a program with much to print from blocking on a full terminal
    // buffer.
    ReadSome(20);
  }
  Drain(50);
  return status_;
}

termios TerminalSession::Settings() const {
  termios settings{};
  // On Linux the master reports the terminal side's settings, even after the program has ended.
  tcgetattr(master_, &settings);
  return settings;
}

}  // namespace nodra_test
