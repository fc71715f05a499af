#pragma once
// Painting a Mandelbrot or Julia set into the adapter's graphics mode, one
// pixel at a time through the video BIOS, column by column from the left and
// each column from the top. A pixel's colour is the number of steps of
// z -> z*z + c its point needs to escape, modulo the mode's colour count.

#include <cstdint>

#include "fractal/nodra_state.h"
#include "fractal/video_adapter.h"

namespace nodra {

// Consulted once before each column, never inside the pixel loops: the one
// place where the keyboard is looked at and the picture shown.
class ColumnWatch {
 public:
  virtual ~ColumnWatch() = default;
  // False ends the painting before this column.
  virtual bool BeforeColumn() = 0;
};

struct PaintResult {
  bool complete = false;        // every pixel was painted
  std::int64_t iterations = 0;  // steps taken over all pixels painted
};

// ScreenWidth, ScreenHeight, ColorCount, MaxIterations and Modulus come from
// the state; the region from the arguments.
PaintResult DrawMandelbrot(const NodraState& state, double Xmin, double Xmax, double Imin,
                           double Imax, VideoAdapter& adapter, ColumnWatch& watch);
PaintResult DrawJulia(const NodraState& state, double Xmin, double Xmax, double Ymin, double Ymax,
                      double P, double Q, VideoAdapter& adapter, ColumnWatch& watch);

}  // namespace nodra
