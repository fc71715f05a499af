#pragma once
// A console backend without a terminal: keys come from a script, waits take
// no time, and the screen is read by the caller. When the script runs out
// while the program waits for a key, ScriptEnded is thrown so a test can stop
// the program at exactly that point and inspect the screen it left.

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/text/console_backend.h"

namespace platform {

struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("key script ended") {}
};

class HeadlessBackend : public ConsoleBackend {
 public:
  // Ordinary keys as their characters.
  void Type(std::string_view text);
  // One ordinary key code (Enter 13, Esc 27, Backspace 8, ...).
  void Press(int code);
  // An extended key by its scan code.
  void PressExtended(int scan_code);
  // Keys typed while the program is busy: the key-pressed test sees them
  // (an Esc that breaks off a long computation). Scripted keys otherwise
  // arrive only when the program blocks for a key, one at a time, as a
  // person types.
  void TypeAhead(std::string_view text);

  // The terminal changes size at this point of the script: a picture that
  // covers the text screen is drawn again (see Cover).
  void Resize();

  std::size_t KeysLeft() const { return script_.size(); }
  // Whether a picture covers the text screen, and how often one did.
  bool Covered() const { return static_cast<bool>(cover_); }
  int Covers() const { return covers_; }
  // Presents while a picture covered the text screen (they draw nothing).
  int CoveredPresents() const { return covered_presents_; }
  int Bells() const { return bells_; }
  int MillisecondsWaited() const { return waited_; }
  int Presents() const { return presents_; }
  void SetToday(CalendarDate date) { today_ = date; }

  void Present(const TextScreen& screen) override;
  bool KeyWaiting() override { return !script_.empty() && script_.front().ahead; }
  int NextKeyCode() override;
  void Bell() override { ++bells_; }
  void Sleep(int milliseconds) override { waited_ += milliseconds; }
  CalendarDate Today() override { return today_; }
  TimeOfDay Now() override { return TimeOfDay{12, 0, 0, 0}; }
  void Cover(std::function<void()> redraw) override;
  void Uncover() override { cover_ = nullptr; }

 private:
  struct ScriptedKey {
    int code;  // kResize for a change of size
    bool ahead;
  };
  static constexpr int kResize = -1;
  std::deque<ScriptedKey> script_;
  int bells_ = 0;
  int waited_ = 0;
  int presents_ = 0;
  std::function<void()> cover_;
  int covers_ = 0;
  int covered_presents_ = 0;
  CalendarDate today_{2005, 7, 4};
};

}  // namespace platform
