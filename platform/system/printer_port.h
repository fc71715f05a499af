#pragma once
// The printer channel LPT1. The VELMOR_PRINTER setting names where printed
// bytes go: a file, appended to, or, when it begins with '|', a command run
// by the shell that receives them on its standard input (a print spooler,
// say; its own output and messages are discarded so they cannot disturb the
// screen). Unset or empty: the file "LPT1.txt" in the directory the program
// started in. A relative file name counts from that directory too.
//
// The channel opens on the first write or readiness query and stays open
// until EndJob, which closes it: a command then sees the end of its input
// (a spooler prints the job) and its exit status is the job's. A command
// that has not finished its job kJobEndTimeoutMs after it fails the job
// with a time-out; it is left to finish, and is ended (SIGTERM to its
// process group, then SIGKILL) when the port goes, at the program's end,
// with every other command still running then. Every byte is sent at once.
// A write that makes no progress for kWriteTimeoutMs fails as the PC's
// printer time-out did. A command that has stopped reading (a broken pipe)
// gives an error status, never a signal: SIGPIPE is ignored from the first
// command on, process-wide (commands started here get the default back).
//
// A program that can end other ways than through the port's end (a signal,
// a crash) names each command's process group to whatever ends those with
// it (SetCommandWatch): started when a command starts, ended once it has
// been reaped.
//
// While it waits (a full pipe, a command finishing its job) the port calls
// the wait hook now and then, so the program can take the keys typed
// meanwhile.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrinterPort {
 public:
  static constexpr int kWriteTimeoutMs = 10000;
  // How long EndJob waits for a command to finish its job.
  static constexpr int kJobEndTimeoutMs = 5000;

  // setting: the value of VELMOR_PRINTER (may be empty); start_directory:
  // where the program started, ending with '/'.
  PrinterPort(const std::string& setting, std::string start_directory);
  // VELMOR_PRINTER and the current directory, as they are now.
  static PrinterPort FromEnvironment();
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // The status query: true when the destination is open or can be opened
  // (which opens it). Prints nothing.
  bool Ready();
  // 0 when the bytes went out; otherwise a non-zero status (an errno value)
  // and the job is ended.
  int Write(std::uint8_t byte);
  int Write(std::string_view bytes);
  // Closes the channel; 0, or non-zero when a command failed its job
  // (ETIMEDOUT when it did not finish in time).
  int EndJob();

  // Called every few milliseconds while the port waits.
  void SetWaitHook(std::function<void()> hook) { wait_hook_ = std::move(hook); }
  // Told the process group of every command started, and when it is gone.
  void SetCommandWatch(std::function<void(pid_t)> started, std::function<void(pid_t)> ended) {
    command_started_ = std::move(started);
    command_ended_ = std::move(ended);
  }
  // How long EndJob waits for a command (kJobEndTimeoutMs unless set).
  void SetJobEndTimeout(int milliseconds) { job_end_timeout_ms_ = milliseconds; }
  // Commands started here that are still running.
  std::vector<pid_t> RunningCommands();

  bool IsCommand() const { return is_command_; }
  // The file's full path, or the command without its '|'.
  const std::string& Destination() const { return destination_; }

 private:
  bool Open();
  int Fail(int status);
  // Closes the channel without waiting for a command.
  void Abandon();
  void Wait(int milliseconds);
  void ReapFinished();
  void EndCommandsLeft();
  // waitpid(pid, status, options), telling the watch when pid is gone.
  pid_t Reap(pid_t pid, int& status, int options);

  bool is_command_ = false;
  std::string destination_;
  int fd_ = -1;
  pid_t child_ = -1;
  std::vector<pid_t> unfinished_;  // commands still running after their job ended
  std::function<void()> wait_hook_;
  std::function<void(pid_t)> command_started_;
  std::function<void(pid_t)> command_ended_;
  int job_end_timeout_ms_ = kJobEndTimeoutMs;
};

}  // namespace platform
