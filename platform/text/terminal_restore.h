#pragma once
// Puts the terminal back in order on every way out of the program: a signal
// that ends it (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT), a crash (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL), exit() without a proper close, and a suspend with
// Ctrl-Z (restored while stopped, raw again after SIGCONT). A resize, like a
// resume, is passed on as one byte written to the backend's wake-up pipe; no
// handler ever draws.
//
// A signal handler can reach only process-wide state, so the terminal's
// modes and the prepared byte strings live in one restore record inside
// terminal_restore.cpp: the only mutable global of the platform layers. It
// holds copies made when the terminal is opened; the handlers read it with
// async-signal-safe calls only (write, tcsetattr, sigaction, raise). Only one
// terminal can be armed at a time.

#include <termios.h>

#include <string>
#include <string_view>

namespace platform {

struct TerminalModes {
  int input_fd = 0;
  int output_fd = 1;
  termios saved{};         // the modes found at start, put back on the way out
  termios raw{};           // the modes the program runs in
  std::string_view enter;  // bytes that set the terminal up for the program
  std::string_view leave;  // bytes that undo them
  int wake_fd = -1;        // write end of the backend's wake-up pipe
};

// Copies the modes into the restore record and installs the handlers.
// Fails (with a one-line reason) when a terminal is armed already or a
// string is longer than the record holds.
bool ArmTerminalRestore(const TerminalModes& modes, std::string& error);
// Takes the handlers away again (their previous actions come back).
void DisarmTerminalRestore();
bool TerminalRestoreArmed();
// Sends the leave bytes and puts the saved modes back now.
void RestoreTerminalNow();

}  // namespace platform
