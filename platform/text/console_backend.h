#pragma once
// What a text console needs from the machine it runs on: a way to show the
// screen, a stream of PC key codes, the speaker's audible signal, real waits
// and the calendar. The terminal backend serves a real terminal; the headless
// backend serves tests.

#include <functional>

#include "platform/system/clock_reading.h"
#include "platform/text/text_screen.h"

namespace platform {

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Brings the visible picture up to date with the screen.
  virtual void Present(const TextScreen& screen) = 0;
  // True when a key code is waiting; never blocks.
  virtual bool KeyWaiting() = 0;
  // The next code of the PC key stream (an extended key is two codes: 0 and
  // its scan code). Blocks until one is there.
  virtual int NextKeyCode() = 0;
  // The audible part of the speaker: one short signal.
  virtual void Bell() = 0;
  virtual void Sleep(int milliseconds) = 0;
  virtual CalendarDate Today() = 0;
  virtual TimeOfDay Now() = 0;

  // A picture covers the text screen (a plot shown in the terminal): until
  // Uncover, presented screens are kept but not drawn, and when the
  // terminal changes size or the program is continued after a stop, redraw
  // is called to draw the picture again. Uncover shows the text screen
  // again in full, as it was last presented.
  virtual void Cover(std::function<void()> redraw) { (void)redraw; }
  virtual void Uncover() {}
};

}  // namespace platform
