#pragma once
// The console backend for a real UTF-8 terminal (xterm, tmux, screen, rxvt,
// the Linux console). While open, the terminal is in raw mode (Ctrl-C still
// raises SIGINT) on its alternate screen, and the 80x25 screen is drawn
// through the TerminalRenderer: changed cells only, centred in a larger
// terminal, a request to enlarge a smaller one (keys typed while it shows
// are dropped). Keys go through the KeyDecoder; a lone Esc registers after
// KeyDecoder::kEscapeTimeoutMs. Resizes and resumes after Ctrl-Z redraw the
// screen. Every way out restores the terminal (see terminal_restore.h).
//
// When the terminal goes away (end of input, as after a hang-up) the backend
// restores it and ends the program as a hang-up does.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/text/console_backend.h"
#include "platform/text/key_decoder.h"
#include "platform/text/terminal_renderer.h"
#include "platform/text/text_screen.h"

namespace platform {

class TerminalBackend final : public ConsoleBackend {
 public:
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Present(const TextScreen& screen) override;
  bool KeyWaiting() override;
  int NextKeyCode() override;
  void Bell() override;
  void Sleep(int milliseconds) override;
  // VELMOR_DATE when set to a valid YYYY-MM-DD, else the system date.
  CalendarDate Today() override;
  TimeOfDay Now() override;
  void Cover(std::function<void()> redraw) override;
  void Uncover() override;

  // Leaves the alternate screen and puts the terminal's modes back. Given
  // the program's last screen, prints its 25 rows into the normal screen so
  // it stays visible above the shell prompt. Later calls do nothing; the
  // destructor closes without a final screen.
  void Close(const TextScreen* final_screen = nullptr);
  bool IsOpen() const { return open_; }
  TerminalSize Size() const { return size_; }

 private:
  friend std::unique_ptr<TerminalBackend> OpenTerminalOn(int input_fd, int output_fd,
                                                         std::string& error);
  TerminalBackend(int input_fd, int output_fd, int wake_read, int wake_write);

  void Draw();
  void WriteAll(const std::string& bytes);
  TerminalSize QuerySize() const;
  // Takes resize and resume notices from the wake-up pipe and redraws.
  void TakeWakeUps();
  // Reads what the terminal sent and feeds it to the decoder.
  void ReadInput();
  // Milliseconds left before a pending Esc counts as typed; -1 when none is.
  int EscapeTimeLeft() const;
  [[noreturn]] void HangUp();

  int input_fd_;
  int output_fd_;
  int wake_read_;
  int wake_write_;
  bool open_ = true;
  KeyDecoder decoder_;
  TerminalRenderer renderer_;
  TextScreen shown_;  // the screen last presented, for redraws
  bool have_screen_ = false;
  TerminalSize size_;
  std::chrono::steady_clock::time_point last_byte_{};
  std::optional<CalendarDate> fixed_date_;
  std::function<void()> cover_;  // set while a picture covers the text
};

// Opens the terminal on standard input and output. Returns null with a
// one-line reason when either is not a terminal, the terminal cannot show a
// full screen (TERM=dumb) or a terminal is open already.
std::unique_ptr<TerminalBackend> OpenTerminal(std::string& error);
// The same on other descriptors (a pseudo-terminal in tests).
std::unique_ptr<TerminalBackend> OpenTerminalOn(int input_fd, int output_fd, std::string& error);

}  // namespace platform
