#pragma once
// Turns the bytes a terminal sends for key presses into the PC key stream:
// an ordinary key is its code-page-437 code, an extended key is 0 followed by
// its scan code. The escape sequences of xterm, tmux/screen, rxvt and the
// Linux console are normalised through one table; modifier parameters
// (Shift, Ctrl, Alt) are dropped so a modified arrow is still the arrow.
//
// The decoder knows nothing of time. A lone ESC cannot be told from the start
// of a sequence until no further byte follows, so the caller watches the
// clock: while Partial() is true and kEscapeTimeoutMs pass without a byte, it
// calls Timeout(), which reads what is pending as typed keys (a lone ESC
// becomes Esc).

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// One entry of the normalisation table: a byte sequence and the PC key it
// stands for (an extended key by its scan code, or an ordinary key code).
struct KeySequence {
  std::string_view bytes;
  bool extended;
  int code;
};

// Every sequence the decoder recognises, modifiers stripped.
std::span<const KeySequence> KeySequenceTable();

class KeyDecoder {
 public:
  static constexpr int kEscapeTimeoutMs = 50;

  void Feed(std::uint8_t byte);
  void Feed(std::string_view bytes);
  // No byte followed within the timeout: a pending ESC (with at most the '['
  // or 'O' after it) becomes the keys typed, anything longer is dropped.
  void Timeout();
  // True while bytes of an unfinished sequence are held back.
  bool Partial() const { return !pending_.empty() || discarding_; }

  bool HasCode() const { return !codes_.empty(); }
  // The next code of the PC key stream; call only when HasCode().
  int NextCode();
  // Forgets the decoded keys (typed while they cannot be used). The scan
  // code of an extended key whose 0 was taken already stays.
  void DiscardCodes();

 private:
  // Longest sequence kept; a longer one is swallowed up to its final byte.
  static constexpr std::size_t kMaximumSequence = 24;

  void FeedPlain(std::uint8_t byte);
  void FeedEscape(std::uint8_t byte);
  void FeedUtf8(std::uint8_t byte);
  void FinishEscape();
  void AbandonEscape(std::uint8_t byte);
  void EmitOrdinary(int code) { codes_.push_back(code); }
  void EmitExtended(int scan_code) {
    codes_.push_back(0);
    codes_.push_back(scan_code);
  }

  std::string pending_;          // bytes of the unfinished sequence
  std::size_t utf8_length_ = 0;  // expected length of a pending UTF-8 character
  bool discarding_ = false;      // inside an over-long sequence, waiting for its end
  std::deque<int> codes_;
  bool scan_code_due_ = false;  // the last code taken was the 0 of an extended key
};

}  // namespace platform
