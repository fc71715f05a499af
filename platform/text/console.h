#pragma once
// The text console the workbench draws on and reads keys from: the screen's
// cells plus the services of the machine behind it (keys, speaker, clock).
// The screen is shown through the backend whenever the program waits, so
// everything drawn before a key read is visible while the key is awaited.

#include <string>

#include "platform/text/console_backend.h"
#include "platform/text/text_screen.h"

namespace platform {

class Console {
 public:
  explicit Console(ConsoleBackend& backend) : backend_(backend) {}

  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }
  ConsoleBackend& Backend() { return backend_; }

  // Key-pressed test that does not wait.
  bool KeyPressed();
  // Reads one code of the key stream without echo (0 announces an extended
  // key whose scan code is the next code).
  int ReadKey();
  // Reads a line with echo at the cursor, ended by Enter, of at most
  // maximum characters; Backspace takes back the last character.
  std::string ReadLine(int maximum = 160);

  // Speaker: the tone itself is only signalled by Bell(); waits are real.
  void ToneOn(int hertz) { tone_hertz_ = hertz; }
  void ToneOff() { tone_hertz_ = 0; }
  int ToneHertz() const { return tone_hertz_; }
  void Bell();
  void Delay(int milliseconds);

  CalendarDate Today() { return backend_.Today(); }
  TimeOfDay Now() { return backend_.Now(); }

  // Pushes the screen to the backend now.
  void Present() { backend_.Present(screen_); }

  // Speaker signals can be switched off (VELMOR_SOUND=off).
  void SetSoundEnabled(bool enabled) { sound_enabled_ = enabled; }

 private:
  ConsoleBackend& backend_;
  TextScreen screen_;
  int tone_hertz_ = 0;
  bool sound_enabled_ = true;
};

}  // namespace platform
