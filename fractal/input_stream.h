#pragma once
// The program's standard input as one stream of bytes, shared by the key
// reads and the number reads so that nothing typed or piped is lost between
// them: a number read leaves what it did not use for the next read, keys
// included. Reads that a request to end interrupts (see
// platform/text/terminal_restore.h) come back so the program can end in
// order; otherwise they carry on.

#include <string>
#include <string_view>

namespace nodra {

enum class InputStatus { kByte, kEnd, kInterrupted };

class InputStream {
 public:
  // Reads fd (not owned).
  explicit InputStream(int fd);
  // A stream that holds just this text, then ends.
  explicit InputStream(std::string_view text);

  // The next byte, without taking it; waits for it.
  InputStatus Peek(unsigned char& byte);
  // Takes the byte Peek gave.
  void Take() { ++position_; }
  // True when a byte can be had without waiting (false at the end).
  bool Available();
  // Waits at most milliseconds for a byte (or the end, or a signal).
  // True when Peek would not wait.
  bool WaitFor(int milliseconds);
  // Puts bytes in front of what is still to be read.
  void Unread(std::string_view bytes);

  bool IsTerminal() const { return terminal_; }
  int Fd() const { return fd_; }

 private:
  // Reads more into the buffer; false at the end or on a signal.
  bool Fill();
  bool Buffered() const { return position_ < buffer_.size(); }

  int fd_ = -1;
  bool terminal_ = false;
  bool ended_ = false;
  bool interrupted_ = false;
  std::string buffer_;
  std::size_t position_ = 0;
};

}  // namespace nodra
