#pragma once
// Asking the terminal what pictures it can show: the kitty graphics query,
// the sixel colour register count, the window's pixel size and the device
// attributes (which every terminal answers, and which list sixel support).
// The answers come back on the terminal's input, mixed with whatever the
// user types meanwhile; those keys are handed back untouched.

#include <string>
#include <string_view>

namespace platform {

struct TerminalAnswers {
  bool attributes = false;   // the device attributes came back
  bool sixel = false;        // they list sixel graphics
  bool kitty = false;        // the kitty graphics query was answered OK
  int colour_registers = 0;  // sixel colour registers; 0 when not told
  int window_pixel_width = 0;
  int window_pixel_height = 0;
};

// Separates answers from other input, one byte at a time.
class TerminalAnswerParser {
 public:
  void Feed(char byte);
  void Feed(std::string_view bytes) {
    for (char b : bytes) Feed(b);
  }
  // True once the device attributes answer arrived: terminals answer in
  // order, so every earlier query has been answered or ignored by then.
  bool Done() const { return answers_.attributes; }
  const TerminalAnswers& Answers() const { return answers_; }
  // Bytes that belong to no answer (keys typed meanwhile), in order. An
  // escape sequence still incomplete is included.
  std::string TakeOther();

 private:
  void Finish();
  TerminalAnswers answers_;
  std::string sequence_;
  std::string other_;
};

// The bytes sent to ask; device attributes last.
std::string TerminalQueries(bool ask_kitty);

// Sends the queries to the terminal at fd and waits up to timeout_ms for the
// answers. Bytes that were no answer are appended to typed.
TerminalAnswers ProbeTerminal(int fd, bool ask_kitty, int timeout_ms, std::string& typed);

// Asks the terminal to offer `wanted` sixel colour registers and returns how
// many it then has (0 when it does not say).
int RequestColourRegisters(int fd, int wanted, int timeout_ms, std::string& typed);

}  // namespace platform
