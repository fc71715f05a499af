#include "workbench/screen/toolkit.h"

namespace velmor {

// The speaker's pitch has no counterpart in a terminal: Beep and Warble ring
// the terminal bell once, and every tone keeps its real length so the
// program's rhythm (a notice shown for its time) stays as it was.

void Toolkit::Tone(int hertz, int milliseconds) {
  console_.ToneOn(hertz);
  console_.Delay(milliseconds);
  console_.ToneOff();
}

void Toolkit::Sweep(int from, int to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    // The frequency itself is rounded toward zero, on falling sweeps too.
    console_.ToneOn(static_cast<int>(from + static_cast<double>(i * (to - from)) / steps));
    console_.Delay(1);
  }
}

void Toolkit::Beep() {
  console_.Bell();
  Tone(1000, 100);
  console_.Delay(40);
  Tone(500, 200);
}

void Toolkit::Warble() {
  console_.Bell();
  Sweep(792, 783, 80);
  Sweep(783, 810, 80);
  console_.ToneOff();
}

void Toolkit::Chirp() {
  Tone(700, 200);
}

void Toolkit::Pause() {
  console_.Delay(1200);
}

}  // namespace velmor
