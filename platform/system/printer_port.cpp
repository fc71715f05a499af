#include "platform/system/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "platform/system/file_services.h"

extern char** environ;

namespace platform {
namespace {

// How often a wait looks again (and calls the wait hook).
constexpr int kWaitStepMs = 10;
// How long the commands left at the end get to go after SIGTERM.
constexpr int kEndGraceMs = 500;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void IgnoreBrokenPipes() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

// Starts "sh -c command" reading from a new pipe; its output goes nowhere.
// Returns the pipe's write end, or -1.
int StartCommand(const std::string& command, pid_t& child) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  // A process group of its own, so that the command and whatever it
  // starts can be ended together when the program ends.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  char sh[] = "sh";
  char dash_c[] = "-c";
  std::string text = command;
  char* argv[] = {sh, dash_c, text.data(), nullptr};
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(fds[0]);
  if (spawned != 0) {
    close(fds[1]);
    child = -1;
    return -1;
  }
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  return fds[1];
}

}  // namespace

PrinterPort::PrinterPort(const std::string& setting, std::string start_directory) {
  const std::string_view value = Trimmed(setting);
  if (!value.empty() && value.front() == '|') {
    is_command_ = true;
    destination_ = std::string(Trimmed(value.substr(1)));
    return;
  }
  if (!start_directory.empty() && start_directory.back() != '/') start_directory += '/';
  const std::string file = value.empty() ? std::string("LPT1.txt") : std::string(value);
  destination_ = file.front() == '/' ? file : start_directory + file;
}

PrinterPort PrinterPort::FromEnvironment() {
  const char* value = std::getenv("VELMOR_PRINTER");
  return PrinterPort(value == nullptr ? "" : value, CurrentDirectoryPath().value_or(""));
}

PrinterPort::~PrinterPort() {
  EndJob();
  EndCommandsLeft();
}

bool PrinterPort::Open() {
  ReapFinished();
  if (fd_ >= 0) {
    if (!is_command_) return true;
    int status = 0;
    if (Reap(child_, status, WNOHANG) == 0) return true;  // still running
    close(fd_);  // the command has ended: a new one starts the next job
    fd_ = -1;
    child_ = -1;
  }
  if (destination_.empty()) return false;
  if (is_command_) {
    IgnoreBrokenPipes();
    fd_ = StartCommand(destination_, child_);
    if (fd_ >= 0 && command_started_) command_started_(child_);
  } else {
    // Non-blocking, so a printer device or pipe that takes nothing times
    // out instead of hanging the program (a regular file never blocks).
    fd_ = open(destination_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  }
  return fd_ >= 0;
}

bool PrinterPort::Ready() {
  return Open();
}

int PrinterPort::Write(std::uint8_t byte) {
  const char ch = static_cast<char>(byte);
  return Write(std::string_view(&ch, 1));
}

int PrinterPort::Write(std::string_view bytes) {
  // A job under way keeps its channel: a command that has quit half-way
  // must fail the job, not be started again for the rest of it.
  if (fd_ < 0 && !Open()) return errno != 0 ? errno : EIO;
  using Clock = std::chrono::steady_clock;
  auto last_progress = Clock::now();
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      last_progress = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return Fail(errno);
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_progress).count();
    if (waited >= kWriteTimeoutMs) return Fail(ETIMEDOUT);
    pollfd out{fd_, POLLOUT, 0};
    poll(&out, 1, static_cast<int>(std::min<long long>(kWaitStepMs, kWriteTimeoutMs - waited)));
    if (wait_hook_) wait_hook_();
  }
  return 0;
}

int PrinterPort::Fail(int status) {
  Abandon();  // the job has failed: nothing to wait for
  return status != 0 ? status : EIO;
}

void PrinterPort::Abandon() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  if (child_ >= 0) unfinished_.push_back(child_);
  child_ = -1;
  ReapFinished();
}

void PrinterPort::Wait(int milliseconds) {
  usleep(static_cast<useconds_t>(milliseconds) * 1000);
  if (wait_hook_) wait_hook_();
}

int PrinterPort::EndJob() {
  if (fd_ < 0) return 0;
  close(fd_);
  fd_ = -1;
  if (!is_command_ || child_ < 0) return 0;
  const pid_t child = child_;
  child_ = -1;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(job_end_timeout_ms_);
  for (;;) {
    int status = 0;
    const pid_t done = Reap(child, status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EIO;
    if (done < 0) return 0;  // reaped elsewhere: nothing to report
    if (std::chrono::steady_clock::now() >= deadline) {
      // Stuck (a spooler that reads nothing and never ends) or just slow:
      // the job has failed either way; it may still finish on its own.
      unfinished_.push_back(child);
      return ETIMEDOUT;
    }
    Wait(kWaitStepMs);
  }
}

pid_t PrinterPort::Reap(pid_t pid, int& status, int options) {
  const pid_t done = waitpid(pid, &status, options);
  if (done != 0 && command_ended_) command_ended_(pid);  // reaped, or no child of ours
  return done;
}

void PrinterPort::ReapFinished() {
  std::erase_if(unfinished_, [this](pid_t pid) {
    int status = 0;
    return Reap(pid, status, WNOHANG) != 0;
  });
}

std::vector<pid_t> PrinterPort::RunningCommands() {
  ReapFinished();
  std::vector<pid_t> running = unfinished_;
  if (child_ >= 0) running.push_back(child_);
  return running;
}

void PrinterPort::EndCommandsLeft() {
  ReapFinished();
  if (unfinished_.empty()) return;
  // Each command leads its own process group (StartCommand).
  for (const pid_t pid : unfinished_) kill(-pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndGraceMs);
  while (!unfinished_.empty() && std::chrono::steady_clock::now() < deadline) {
    usleep(static_cast<useconds_t>(kWaitStepMs) * 1000);
    ReapFinished();
  }
  for (const pid_t pid : unfinished_) {
    kill(-pid, SIGKILL);
    int status = 0;
    Reap(pid, status, 0);
  }
  unfinished_.clear();
}

}  // namespace platform
