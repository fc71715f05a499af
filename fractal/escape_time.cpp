#include "fractal/escape_time.h"

#include "fractal/float_model.h"
#include "fractal/video_bios.h"

namespace nodra {

namespace {

// The step count of one point. For the Mandelbrot set the iterate starts at
// 0 and c is the point; for a Julia set it starts at the point and c is the
// constant. m starts at 0 either way, so a Julia point already beyond the
// bound still takes one step.
inline int EscapeCount(Iterate zr, Iterate zi, Iterate cr, Iterate ci, double modulus,
                       int max_iterations) {
  Iterate zr2 = zr * zr;
  Iterate zi2 = zi * zi;
  double m = 0;
  int n = 0;
  // The escape test before the count test: m equal to the bound has escaped.
  while (m < modulus && n < max_iterations) {
    zi = 2 * zr * zi + ci;
    zr = zr2 - zi2 + cr;
    zr2 = zr * zr;
    zi2 = zi * zi;
    m = Rounded(zr2 + zi2);
    ++n;
  }
  return n;
}

template <bool kJulia>
PaintResult Paint(const NodraState& state, double x_min, double x_max, double y_min, double y_max,
                  double p, double q, VideoAdapter& adapter, ColumnWatch& watch) {
  PaintResult result;
  const int width = state.ScreenWidth;
  const int height = state.ScreenHeight;
  const int colours = state.ColorCount > 0 ? state.ColorCount : 1;
  const int max_iterations = state.MaxIterations;
  const double modulus = state.Modulus;
  const double dx = Rounded((x_max - x_min) / static_cast<double>(width - 1));
  const double dy = Rounded((y_max - y_min) / static_cast<double>(height - 1));

  // The coordinates are running sums, not recomputed from the pixel number.
  double x = x_min;
  for (int column = 0; column < width; ++column) {
    if (!watch.BeforeColumn()) return result;
    double y = y_min;
    for (int row = 0; row < height; ++row) {
      const int n = kJulia ? EscapeCount(x, y, p, q, modulus, max_iterations)
                           : EscapeCount(0, 0, x, y, modulus, max_iterations);
      result.iterations += n;
      PutPixel(adapter, static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
               static_cast<std::int16_t>(n % colours));
      y = Rounded(y + dy);
    }
    x = Rounded(x + dx);
  }
  result.complete = true;
  return result;
}

}  // namespace

PaintResult DrawMandelbrot(const NodraState& state, double Xmin, double Xmax, double Imin,
                           double Imax, VideoAdapter& adapter, ColumnWatch& watch) {
  return Paint<false>(state, Xmin, Xmax, Imin, Imax, 0, 0, adapter, watch);
}

PaintResult DrawJulia(const NodraState& state, double Xmin, double Xmax, double Ymin, double Ymax,
                      double P, double Q, VideoAdapter& adapter, ColumnWatch& watch) {
  return Paint<true>(state, Xmin, Xmax, Ymin, Ymax, P, Q, adapter, watch);
}

}  // namespace nodra
