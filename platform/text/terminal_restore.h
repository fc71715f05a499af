#pragma once
// Puts the terminal back in order on every way out of the program: a signal
// that ends it (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2,
// SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR, SIGSTKFLT, the
// real-time signals), a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL,
// SIGSYS, SIGTRAP), exit() without a proper close, and a suspend with
// Ctrl-Z (restored while stopped, set up again after SIGCONT). A resize,
// like a resume, is passed on as one byte written to the backend's wake-up
// pipe; no handler ever draws. A signal the program was started to ignore
// (nohup, a pipeline's SIGPIPE) stays ignored; crashes are always caught.
//
// A file-size limit does not end the program: while armed, SIGXFSZ is
// caught and does nothing, so the write that crosses the limit fails with
// EFBIG and the program's save reports it as any other failed write.
//
// A program that ends in order of its own (saving its work first) can ask
// for Ctrl-C, SIGTERM and SIGHUP to be requests instead: the handler only
// records the signal (EndRequested) and interrupts the blocking call in
// progress; a second one ends the program at once, restored.
//
// Processes the program started that must not outlive it (a printer
// command, which runs in a process group of its own) can be named: every
// way out that the restore catches (an ending signal, a crash, exit())
// sends their process groups SIGTERM before the program goes.
//
// A signal handler can reach only process-wide state, so the terminal's
// modes and the prepared byte strings live in one restore record inside
// terminal_restore.cpp: the only mutable global of the platform layers. It
// holds copies made when the terminal is opened; the handlers read it with
// async-signal-safe calls only (write, tcsetattr, sigaction, raise). Only one
// terminal can be armed at a time.

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>

namespace platform {

struct TerminalModes {
  int input_fd = 0;
  int output_fd = 1;
  bool has_modes = true;     // false: the input is no terminal, no modes are set
  termios saved{};           // the modes found at start, put back on the way out
  termios raw{};             // the modes the program runs in
  bool raw_now = true;       // whether the raw modes are in force (see SetTerminalRaw)
  std::string_view enter;    // bytes that set the terminal up for the program
  std::string_view leave;    // bytes that undo them
  int wake_fd = -1;          // write end of the backend's wake-up pipe
  bool orderly_end = false;  // Ctrl-C, SIGTERM and SIGHUP only ask for the end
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

// For a program that switches between its raw modes and the saved ones:
// which of them a resume after a stop sets again.
void SetTerminalRaw(bool raw);
// Replaces the enter and leave bytes (a program that takes and gives back
// the screen while it runs). False when a string is too long.
bool SetTerminalScreen(std::string_view enter, std::string_view leave);

// The signal that asked for an orderly end (orderly_end), or 0.
int EndRequested();
// True once after each time the program was continued from a stop: what it
// shows must be drawn again.
bool TakeResumed();

// The process group (led by group) is ended with the program, until it is
// forgotten (once its leader has been reaped, so that the number cannot
// name another group). False when the record has no room left.
bool EndGroupWithProgram(pid_t group);
void ForgetGroup(pid_t group);
// Sends SIGTERM to every group named now (async-signal-safe).
void EndNamedGroupsNow();

}  // namespace platform
