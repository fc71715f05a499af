#pragma once
// Painting a Mandelbrot or Julia set into the adapter's graphics mode
// through the video BIOS, column by column from the left and each column
// from the top (a column in one call, with the effect of function 0Ch for
// each of its pixels in turn). A pixel's colour is the number of steps of
// z -> z*z + c its point needs to escape, modulo the mode's colour count.
// The counts may be worked out on worker threads, columns ahead; the pixels
// still reach the adapter strictly in that order.

#include <cstdint>
#include <memory>
#include <span>

#include "fractal/columns_ahead.h"
#include "fractal/escape_kernel.h"
#include "fractal/nodra_state.h"
#include "fractal/video_adapter.h"
#include "fractal/worker_crew.h"

namespace nodra {

// Consulted once before each column, never inside the pixel loops: the one
// place where the keyboard is looked at and the picture shown.
class ColumnWatch {
 public:
  virtual ~ColumnWatch() = default;
  // False ends the painting before this column.
  virtual bool BeforeColumn() = 0;

  // Set by the painter for one painting when workers count ahead of it.
  void UseWorkers(WorkerHold* workers) { workers_ = workers; }

 protected:
  // A suspended painting holds the workers, so that nothing is counted
  // until it goes on.
  void HoldWorkers(bool hold) {
    if (workers_ != nullptr) workers_->Hold(hold);
  }

 private:
  WorkerHold* workers_ = nullptr;
};

// Receives the counts of each column, in order.
class ColumnSink {
 public:
  virtual ~ColumnSink() = default;
  virtual void TakeColumn(int column, std::span<const std::int32_t> counts) = 0;
};

struct PaintSettings {
  // Threads that count: the painter's and, when more than 1, workers that
  // count columns ahead of it.
  int threads = 1;
  EscapeKernel kernel = EscapeKernel::kFastest;
  // Workers kept from one painting to the next (threads - 1 of them); when
  // unset a painting with threads more than 1 starts workers of its own.
  WorkerCrew* crew = nullptr;
};

// Starts the workers settings.threads asks for beside the painter (none for
// one thread) and lends them to every painting through settings.crew, which
// must not outlive them.
std::unique_ptr<WorkerCrew> KeepWorkers(PaintSettings& settings);

struct PaintResult {
  bool complete = false;        // every pixel was painted
  std::int64_t iterations = 0;  // steps taken over all pixels painted
};

// The region of one painting: X along the columns, the second axis (I or Y)
// down the rows.
struct PaintRegion {
  double x_min = 0, x_max = 0;
  double y_min = 0, y_max = 0;
};

// The counts of every pixel of the picture, column by column into sink;
// ScreenWidth and ScreenHeight come from the state, the limit, the bound and
// the set from the rule.
PaintResult PaintCounts(const NodraState& state, const PaintRegion& region, const EscapeRule& rule,
                        ColumnWatch& watch, ColumnSink& sink, const PaintSettings& settings);

// ScreenWidth, ScreenHeight, ColorCount, MaxIterations and Modulus come from
// the state; the region from the arguments.
PaintResult DrawMandelbrot(const NodraState& state, double Xmin, double Xmax, double Imin,
                           double Imax, VideoAdapter& adapter, ColumnWatch& watch,
                           const PaintSettings& settings = {});
PaintResult DrawJulia(const NodraState& state, double Xmin, double Xmax, double Ymin, double Ymax,
                      double P, double Q, VideoAdapter& adapter, ColumnWatch& watch,
                      const PaintSettings& settings = {});

}  // namespace nodra
