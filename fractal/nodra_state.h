#pragma once
// The state of one nodra run: the chosen mode, the picture's parameters and
// which set was chosen. Lives for the whole run.

#include <cstdint>

namespace nodra {

struct NodraState {
  std::int16_t ScreenWidth = 0;  // pixels per row of the chosen mode
  std::int16_t ScreenHeight = 0;
  std::int16_t ColorCount = 0;
  std::uint16_t ModeAX = 0;  // register values of the mode-set call
  std::uint16_t ModeBX = 0;
  std::uint8_t SavedVideoMode = 0;  // the mode in effect at start
  std::int16_t MaxIterations = 256;
  double Modulus = 4.0;  // bound on the squared magnitude
  double MandelXmin = 0, MandelXmax = 0;
  double MandelImin = 0, MandelImax = 0;
  double JuliaXmin = 0, JuliaXmax = 0;
  double JuliaYmin = 0, JuliaYmax = 0;
  double JuliaP = 0, JuliaQ = 0;  // the Julia constant c = P + iQ
  std::int16_t MandelbrotDrawn = 0;
  std::int16_t JuliaDrawn = 0;
};

}  // namespace nodra
