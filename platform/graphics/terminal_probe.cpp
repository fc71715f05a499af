/*
 * Asks the terminal questions and sorts what comes back: recognised replies fill TerminalAnswers,
 * and other bytes are returned as typed input. Both public calls go through Exchange, which
 * changes the terminal modes, writes the request, feeds the parser until it is done or time runs
 * out, and puts the modes back. Each request must end with the device attributes query, because
 * its reply is what ends the wait early.
 */
#include "platform/graphics/terminal_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/text/raw_mode.h"

namespace platform {

namespace {

// The numbers of a CSI sequence's parameter string ("1;0;256").
std::vector<int> Parameters(std::string_view text) {
  // An empty field counts as 0 and keeps its place: "1;;256" gives 1, 0, 256, and an empty string
  // gives a single 0.
  std::vector<int> values;
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Capping after each digit keeps the next step at 10000009 or less, so a long run of digits
      // cannot overflow int.
      if (value > 1000000) value = 1000000;
      any = true;
    } else if (c == ';') {
      values.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  values.push_back(any ? value : 0);
  return values;
}

// Digits, ';' and '?' lie below this range, so parameters don't end a sequence. '[' lies inside
// it, so Feed must not test the introducer itself.
bool IsCsiFinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

}  // namespace

// The length of sequence_ is the parser's state: empty is plain input, one byte is a lone ESC, and
// from two on the second byte tells the kind.
void TerminalAnswerParser::Feed(char byte) {
  if (sequence_.empty()) {
    if (byte == '\x1b') {
      sequence_ = byte;
    } else {
      other_ += byte;
    }
    return;
  }
  sequence_ += byte;
  if (sequence_.size() == 2) {
    if (byte != '[' && byte != '_') {
      // Not an answer: an Escape key followed by something typed.
      other_ += sequence_;
      sequence_.clear();
    }
    return;
  }
  if (sequence_[1] == '[') {
    if (IsCsiFinal(byte)) Finish();
    return;
  }
  // A string sequence ends with ESC \ or BEL.
  const std::size_t n = sequence_.size();
  if (byte == '\a' || (byte == '\\' && sequence_[n - 2] == '\x1b')) Finish();
}

// Empties sequence_ before looking at the copy, so every return leaves the parser ready for plain
// input.
void TerminalAnswerParser::Finish() {
  const std::string sequence = sequence_;
  sequence_.clear();
  if (sequence.size() < 3) return;
  if (sequence[1] == '_') {
    // ESC _ G i=31;OK ESC \ answers the kitty query; other string
    // sequences carry nothing for us.
    if (sequence.compare(2, 1, "G") == 0 && sequence.find("i=31") != std::string::npos) {
      answers_.kitty = sequence.find(";OK") != std::string::npos;
    }
    return;
  }
  const char final_byte = sequence.back();
  // Drops ESC [ and the final byte: ESC [ ? 62 ; 4 c leaves "?62;4", which sets sixel.
  const std::string_view body(sequence.data() + 2, sequence.size() - 3);
  if (final_byte == 'c' && !body.empty() && body[0] == '?') {
    answers_.attributes = true;
    for (int attribute : Parameters(body.substr(1))) {
      if (attribute == 4) answers_.sixel = true;
    }
    return;
  }
  if (final_byte == 'S' && !body.empty() && body[0] == '?') {
    const std::vector<int> p = Parameters(body.substr(1));
    // "?1;0;256S" stores 256; a non-zero second number leaves the count as it was.
    if (p.size() >= 3 && p[0] == 1 && p[1] == 0) answers_.colour_registers = p[2];
    return;
  }
  if (final_byte == 't' && !body.empty() && body[0] != '?') {
    const std::vector<int> p = Parameters(body);
    if (p.size() >= 3 && p[0] == 4) {
      // Height comes before width: "4;600;800t" is a window 800 wide and 600 high.
      answers_.window_pixel_height = p[1];
      answers_.window_pixel_width = p[2];
    }
    return;
  }
  // Some other sequence: a key such as an arrow typed meanwhile.
  other_ += sequence;
}

std::string TerminalAnswerParser::TakeOther() {
  std::string taken = std::move(other_);
  other_.clear();
  // The unfinished sequence goes last because its bytes arrived after those in other_.
  taken += sequence_;
  sequence_.clear();
  return taken;
}

std::string TerminalQueries(bool ask_kitty) {
  std::string queries;
  if (ask_kitty) queries += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
  queries += "\x1b[?1;1;0S";  // sixel colour registers (xterm wants all three numbers)
  queries += "\x1b[14t";      // window size in pixels
  queries += "\x1b[c";        // device attributes
  return queries;
}

namespace {

TerminalAnswers Exchange(int fd, const std::string& queries, int timeout_ms, std::string& typed) {
  TerminalAnswerParser parser;
  termios saved{};
  // When fd is no terminal this fails, and the modes are neither changed nor restored.
  const bool is_terminal = tcgetattr(fd, &saved) == 0;
  if (is_terminal) {
    const termios quiet = platform::KeyByKeyModes(saved, false, 0);
    tcsetattr(fd, TCSANOW, &quiet);
  }
  std::size_t sent = 0;
  while (sent < queries.size()) {
    const ssize_t n = write(fd, queries.data() + sent, queries.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // After a cut-off write the closing query may not have gone out, so no answer is waited for.
  while (sent == queries.size() && !parser.Done()) {
    // Worked out afresh on each pass, so steady typing cannot stretch the wait: 150 ms into a 200
    // ms timeout, poll gets 50.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready <= 0) break;  // time is up, or a signal wants attention
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    parser.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
  // Every break above leads here; TCSANOW keeps input not yet read.
  if (is_terminal) tcsetattr(fd, TCSANOW, &saved);
  typed += parser.TakeOther();
  return parser.Answers();
}

}  // namespace

TerminalAnswers ProbeTerminal(int fd, bool ask_kitty, int timeout_ms, std::string& typed) {
  return Exchange(fd, TerminalQueries(ask_kitty), timeout_ms, typed);
}

int RequestColourRegisters(int fd, int wanted, int timeout_ms, std::string& typed) {
  // The attributes query at the end lets Exchange finish before the timeout even if the terminal
  // ignores the register request.
  const std::string request = "\x1b[?1;3;" + std::to_string(wanted) + "S\x1b[c";
  return Exchange(fd, request, timeout_ms, typed).colour_registers;
}

}  // namespace platform
