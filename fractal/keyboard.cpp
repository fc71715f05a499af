#include "fractal/keyboard.h"

#include <string>

#include "platform/text/raw_mode.h"

namespace nodra {

namespace {

constexpr int kIdleEveryMs = 200;
constexpr unsigned char kEscape = 27;

// Whether byte can carry on the key whose bytes so far are sequence: an
// escape sequence goes on with '[' or 'O', then parameter, intermediate and
// final bytes; a UTF-8 character with continuation bytes. Anything else is
// the next key (or text for a number read), left in the input.
bool ContinuesKey(const std::string& sequence, unsigned char byte) {
  if (static_cast<unsigned char>(sequence[0]) == kEscape) {
    if (sequence.size() == 1) return byte == '[' || byte == 'O';
    return byte >= 0x20 && byte <= 0x7E;
  }
  return (byte & 0xC0) == 0x80;
}

}  // namespace

Keyboard::Keyboard(InputStream& input) : input_(input) {
  terminal_ = input.IsTerminal() && tcgetattr(input.Fd(), &normal_) == 0;
  if (terminal_) {
    raw_ = platform::KeyByKeyModes(normal_, false);
  }
}

Keyboard::~Keyboard() {
  held_ = false;
  Raw(false);
}

platform::TerminalModes Keyboard::RestoreModes() const {
  platform::TerminalModes modes;
  modes.input_fd = input_.Fd();
  modes.has_modes = terminal_;
  modes.saved = normal_;
  modes.raw = raw_;
  modes.raw_now = raw_on_;
  return modes;
}

void Keyboard::Raw(bool on) {
  if (!terminal_ || on == raw_on_) return;
  raw_on_ = on;
  // Never flush: keys typed ahead stay for the next read.
  tcsetattr(input_.Fd(), TCSANOW, on ? &raw_ : &normal_);
  platform::SetTerminalRaw(on);
}

void Keyboard::HoldRaw(bool hold) {
  held_ = hold;
  Raw(hold);
}

KeyStatus Keyboard::NextByte(unsigned char& byte, IdleTask* idle) {
  if (idle != nullptr && terminal_) {
    while (!input_.WaitFor(kIdleEveryMs)) {
      if (platform::EndRequested() != 0) return KeyStatus::kInterrupted;
      idle->WhileWaiting();
    }
  }
  switch (input_.Peek(byte)) {
    case InputStatus::kByte:
      input_.Take();
      return KeyStatus::kKey;
    case InputStatus::kEnd:
      return KeyStatus::kEnd;
    case InputStatus::kInterrupted:
      break;
  }
  return KeyStatus::kInterrupted;
}

void Keyboard::DecodeKey(unsigned char first) {
  std::string sequence(1, static_cast<char>(first));
  decoder_.Feed(first);
  unsigned char byte = 0;
  // The rest of a key's bytes follow at once; a lone Escape has nothing
  // after it.
  while (decoder_.Partial() && !decoder_.HasCode()) {
    if (!input_.WaitFor(platform::KeyDecoder::kEscapeTimeoutMs) ||
        input_.Peek(byte) != InputStatus::kByte || !ContinuesKey(sequence, byte)) {
      decoder_.Timeout();
      return;
    }
    input_.Take();
    sequence += static_cast<char>(byte);
    decoder_.Feed(byte);
  }
}

KeyStatus Keyboard::ReadCode(int& code, IdleTask* idle) {
  while (!decoder_.HasCode()) {
    if (platform::EndRequested() != 0) return KeyStatus::kInterrupted;
    Raw(true);
    unsigned char byte = 0;
    const KeyStatus status = NextByte(byte, idle);
    if (status == KeyStatus::kKey && !terminal_) {
      if (!held_) Raw(false);
      code = byte;  // piped: every byte is a key as it comes
      return KeyStatus::kKey;
    }
    if (status == KeyStatus::kKey) DecodeKey(byte);
    if (!held_) Raw(false);
    if (status != KeyStatus::kKey) return status;
  }
  code = decoder_.NextCode();
  return KeyStatus::kKey;
}

bool Keyboard::KeyWaiting() {
  return decoder_.HasCode() || input_.Available();
}

}  // namespace nodra
