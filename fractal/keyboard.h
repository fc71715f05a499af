#pragma once
// Single key presses from the standard input, without echo. On a terminal
// the input is put in raw mode (no line editing, no echo; Ctrl-C still
// signals) only while a key is awaited, and while a picture is shown and
// the keyboard is polled; the terminal's own settings are back at every
// other moment. What the terminal sends for a key goes through the
// platform's key decoder (platform/text/key_decoder.h), so cursor and
// function keys become the PC's extended key codes; only the bytes of one
// key are taken, the rest stays for the number reads. Piped input is taken
// byte by byte as it comes.

#include <termios.h>

#include "fractal/input_stream.h"
#include "platform/text/key_decoder.h"
#include "platform/text/terminal_restore.h"

namespace nodra {

enum class KeyStatus { kKey, kEnd, kInterrupted };

class Keyboard {
 public:
  explicit Keyboard(InputStream& input);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Something to do while a key is awaited, a few times a second.
  class IdleTask {
   public:
    virtual ~IdleTask() = default;
    virtual void WhileWaiting() = 0;
  };

  // The next PC key code (0 then the scan code for an extended key).
  KeyStatus ReadCode(int& code, IdleTask* idle);
  // A key can be read without waiting.
  bool KeyWaiting();
  // Keeps the raw mode on between key reads (while a picture is shown).
  void HoldRaw(bool hold);
  // Puts the terminal in raw mode for the key read that follows, so that a
  // key typed as soon as the prompt shows is not echoed.
  void PrepareForKey() { Raw(true); }

  // What the terminal restore must know of this keyboard: its terminal's
  // own settings and the raw ones (none when the input is no terminal).
  platform::TerminalModes RestoreModes() const;

  InputStream& Input() { return input_; }

 private:
  void Raw(bool on);
  KeyStatus NextByte(unsigned char& byte, IdleTask* idle);
  // Feeds the decoder the rest of a key that began with first.
  void DecodeKey(unsigned char first);

  InputStream& input_;
  bool terminal_ = false;
  termios normal_{};
  termios raw_{};
  bool raw_on_ = false;
  bool held_ = false;
  platform::KeyDecoder decoder_;
};

}  // namespace nodra
