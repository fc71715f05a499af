/*
 * Bytes read from the descriptor collect in a buffer, and a position marks how far they have been
 * taken. Peek and Available serve the buffer first and turn to Fill only when it has run out. The
 * end, once met, is remembered, so the descriptor is not read again after it.
 */
#include "fractal/input_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/terminal_restore.h"

namespace nodra {

InputStream::InputStream(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

InputStream::InputStream(std::string_view text) : ended_(true), buffer_(text) {}

bool InputStream::Fill() {
  // Set anew on each call; a text stream, with fd_ at -1, never counts as interrupted.
  interrupted_ = fd_ >= 0 && platform::EndRequested() != 0;
  if (interrupted_ || ended_) return false;
  if (position_ == buffer_.size()) {
    buffer_.clear();
    position_ = 0;
  }
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) {
      if (platform::EndRequested() != 0) {
        interrupted_ = true;
        return false;
      }
      continue;
    }
    ended_ = true;  // end of input, or it cannot be read any more
    return false;
  }
}

InputStatus InputStream::Peek(unsigned char& byte) {
  if (!Buffered() && !Fill()) return interrupted_ ? InputStatus::kInterrupted : InputStatus::kEnd;
  byte = static_cast<unsigned char>(buffer_[position_]);
  return InputStatus::kByte;
}

bool InputStream::Available() {
  if (Buffered()) return true;
  if (ended_) return false;
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  // Readable may also mean the end: only a byte counts as a key.
  return Fill();
}

bool InputStream::WaitFor(int milliseconds) {
  if (Buffered() || ended_) return true;
  pollfd p{fd_, POLLIN, 0};
  const int ready = poll(&p, 1, milliseconds);
  // A poll cut short by a signal that asks for no end gives false like a timeout, perhaps sooner
  // than milliseconds.
  return ready > 0 || (ready < 0 && platform::EndRequested() != 0);
}

void InputStream::Unread(std::string_view bytes) {
  // Bytes already taken go first, so the new ones land right before the unread rest: "12x" at
  // position 2 becomes "2x" after Unread("2").
  buffer_.erase(0, position_);
  position_ = 0;
  buffer_.insert(0, bytes);
}

}  // namespace nodra
