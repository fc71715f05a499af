#include "fractal/keyboard.h"

#include <string>

#include "fractal/key_decoder.h"

namespace nodra {

namespace {

constexpr int kIdleEveryMs = 200;
// How long the rest of an escape sequence may take to arrive; a lone Escape
// key has nothing after it.
constexpr int kSequenceWaitMs = 40;
constexpr int kEscape = 27;

}  // namespace

Keyboard::Keyboard(InputStream& input, Interruption* interruption)
    : input_(input), interruption_(interruption) {
  terminal_ = input.IsTerminal() && tcgetattr(input.Fd(), &normal_) == 0;
  if (terminal_) {
    raw_ = normal_;
    raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw_.c_cc[VMIN] = 1;
    raw_.c_cc[VTIME] = 0;
  }
}

Keyboard::~Keyboard() {
  held_ = false;
  Raw(false);
}

void Keyboard::Raw(bool on) {
  if (!terminal_ || on == raw_on_) return;
  raw_on_ = on;
  // Never flush: keys typed ahead stay for the next read.
  tcsetattr(input_.Fd(), TCSANOW, on ? &raw_ : &normal_);
  if (interruption_ != nullptr) {
    interruption_->SetTerminalSettings(input_.Fd(), on ? &normal_ : nullptr, on ? &raw_ : nullptr);
  }
}

void Keyboard::HoldRaw(bool hold) {
  held_ = hold;
  Raw(hold);
}

KeyStatus Keyboard::NextByte(unsigned char& byte, IdleTask* idle) {
  if (idle != nullptr && terminal_) {
    while (!input_.WaitFor(kIdleEveryMs)) idle->WhileWaiting();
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

void Keyboard::DecodeEscape() {
  std::string sequence(1, static_cast<char>(kEscape));
  unsigned char byte = 0;
  while (input_.WaitFor(kSequenceWaitMs) && input_.Peek(byte) == InputStatus::kByte) {
    if (sequence.size() == 1 && byte != '[' && byte != 'O') break;  // Escape, then a key
    sequence += static_cast<char>(byte);
    input_.Take();
    if (EscapeSequenceComplete(sequence)) {
      for (int code : DecodeEscapeSequence(sequence)) pending_.push_back(code);
      return;
    }
  }
  if (sequence.size() == 1) {
    pending_.push_back(kEscape);
  } else {
    // Cut short: the bytes as keys.
    for (char c : sequence) pending_.push_back(static_cast<unsigned char>(c));
  }
}

KeyStatus Keyboard::ReadCode(int& code, IdleTask* idle) {
  while (pending_.empty()) {
    if (interruption_ != nullptr && interruption_->Requested() != 0) {
      return KeyStatus::kInterrupted;
    }
    Raw(true);
    unsigned char byte = 0;
    const KeyStatus status = NextByte(byte, idle);
    if (status == KeyStatus::kKey && terminal_ && byte == kEscape) {
      DecodeEscape();
    } else if (status == KeyStatus::kKey) {
      pending_.push_back(byte);
    }
    if (!held_) Raw(false);
    if (status != KeyStatus::kKey) return status;
  }
  code = pending_.front();
  pending_.pop_front();
  return KeyStatus::kKey;
}

bool Keyboard::KeyWaiting() {
  return !pending_.empty() || input_.Available();
}

}  // namespace nodra
