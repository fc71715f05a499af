#pragma once
// What the program does about signals. Ctrl-C (or SIGTERM, SIGHUP) asks for
// an orderly end, which the program takes at its next key read or column:
// the picture saved, the terminal put back. A second one, or SIGQUIT or
// SIGPIPE, ends the program at once after putting the terminal back. Ctrl-Z
// puts the terminal back before the program stops and takes it again when
// the program continues.
//
// Signal handlers can reach nothing the program passes around, so this
// state is the one process-wide object: it exists once, made by main, and
// everything else gets a reference to it.

#include <termios.h>

#include <string_view>

namespace nodra {

class Interruption {
 public:
  // Installs the handlers; at most one may exist at a time.
  Interruption();
  ~Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;

  // The signal that asked for an orderly end, or 0.
  int Requested() const;
  // True once after the program was stopped and continued: the picture
  // must be drawn again.
  bool TakeResumed();

  // What to put back if the program is stopped or ended by a signal: the
  // terminal settings of fd while a raw mode is on, the bytes that give
  // the text screen back while a picture is shown, and the bytes that
  // take the screen again after a stop.
  void SetTerminalSettings(int fd, const termios* normal, const termios* raw);
  void SetScreenBytes(std::string_view leave, std::string_view enter);
};

}  // namespace nodra
