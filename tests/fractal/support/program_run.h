#pragma once
// Running a built program as a user would: with piped standard input, or
// on a pseudo-terminal that the test types into and reads the screen
// output from.

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

namespace nodra_test {

struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;  // exit code, or 128 + the signal that ended it
};

// Runs path with input on its standard input (then closed). environment
// entries (NAME=value) are added to the test's own environment, from which
// every NODRA_ setting is removed first; arguments follow the program name.
ProgramRun RunProgram(const std::string& path, const std::string& input,
                      const std::vector<std::string>& environment,
                      const std::vector<std::string>& arguments = {});

// A program on a pseudo-terminal of 80x24 cells.
class TerminalSession {
 public:
  TerminalSession(const std::string& path, const std::vector<std::string>& environment);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Type(const std::string& bytes);
  // Reads output until text has appeared since the start (true) or the
  // time is up (false).
  bool WaitFor(const std::string& text, int timeout_ms);
  // Reads whatever output comes in the next timeout_ms.
  void Drain(int timeout_ms);
  const std::string& Output() const { return output_; }
  // Waits for the program to end; its status as in ProgramRun, -1 if it
  // did not end in time.
  int WaitForExit(int timeout_ms);
  bool Running();
  pid_t Pid() const { return child_; }
  // The terminal's settings as the program left them.
  termios Settings() const;
  // The terminal's settings when the program started.
  const termios& StartSettings() const { return start_settings_; }

 private:
  bool ReadSome(int timeout_ms);

  int master_ = -1;
  pid_t child_ = -1;
  int status_ = -1;
  std::string output_;
  termios start_settings_{};
};

}  // namespace nodra_test
