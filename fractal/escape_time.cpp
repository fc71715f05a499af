#include "fractal/escape_time.h"

#include <memory>
#include <vector>

#include "fractal/float_model.h"
#include "fractal/video_bios.h"

namespace nodra {

namespace {

// The pixels of each column, through the video BIOS a column at a time.
// The painter's thread does this for every pixel while the workers count,
// so the colour is taken with a mask where the colour count is a power of
// two (every mode's is): a count is never negative, so that is the same
// remainder without a division, taken as the pixels are put (one pass over
// the column). A colour goes to the BIOS as its low byte.
class AdapterSink : public ColumnSink {
 public:
  AdapterSink(VideoAdapter& adapter, int colours)
      : adapter_(adapter),
        colours_(colours),
        mask_((colours & (colours - 1)) == 0 ? colours - 1 : -1) {}
  void TakeColumn(int column, std::span<const std::int32_t> counts) override {
    if (mask_ >= 0) {
      PutColumnCounts(adapter_, static_cast<std::int16_t>(column), counts, mask_);
      return;
    }
    column_.resize(counts.size());
    // Locals, so that the compiler need not fear the byte stores changing
    // them, and turns the loop into vector code.
    const std::int32_t* const in = counts.data();
    std::uint8_t* const out = column_.data();
    const std::size_t rows = counts.size();
    const std::int32_t colours = colours_;
    for (std::size_t row = 0; row < rows; ++row) {
      out[row] = static_cast<std::uint8_t>(in[row] % colours);
    }
    PutColumn(adapter_, static_cast<std::int16_t>(column), column_);
  }

 private:
  VideoAdapter& adapter_;
  int colours_;
  int mask_;                          // colours_ - 1 for a power of two, else -1
  std::vector<std::uint8_t> column_;  // the colours of the column at hand
};

// The coordinates are running sums from the minimum, not recomputed from
// the pixel number: count doubles, each rounded as a stored double is.
std::vector<double> RunningSum(double start, double step, int count) {
  std::vector<double> values(static_cast<std::size_t>(count > 0 ? count : 0));
  double value = start;
  for (double& v : values) {
    v = value;
    value = Rounded(value + step);
  }
  return values;
}

// The limit and the bound of the state; the Mandelbrot set unless changed.
EscapeRule RuleOf(const NodraState& state) {
  EscapeRule rule;
  rule.modulus = state.Modulus;
  rule.max_iterations = state.MaxIterations;
  return rule;
}

// The picture's pixels into the adapter, in the mode's colours.
PaintResult PaintIntoAdapter(const NodraState& state, const PaintRegion& region,
                             const EscapeRule& rule, VideoAdapter& adapter, ColumnWatch& watch,
                             const PaintSettings& settings) {
  AdapterSink sink(adapter, state.ColorCount > 0 ? state.ColorCount : 1);
  return PaintCounts(state, region, rule, watch, sink, settings);
}

// The painter counts too: the other threads asked for are its workers.
int WorkersBesideThePainter(int threads) {
  return threads > 1 ? threads - 1 : 0;
}

}  // namespace

std::unique_ptr<WorkerCrew> KeepWorkers(PaintSettings& settings) {
  std::unique_ptr<WorkerCrew> crew;
  if (settings.threads > 1) {
    crew = std::make_unique<WorkerCrew>(WorkersBesideThePainter(settings.threads));
    settings.crew = crew.get();
  }
  return crew;
}

PaintResult PaintCounts(const NodraState& state, const PaintRegion& region, const EscapeRule& rule,
                        ColumnWatch& watch, ColumnSink& sink, const PaintSettings& settings) {
  PaintResult result;
  const int width = state.ScreenWidth;
  const int height = state.ScreenHeight;
  const double dx = Rounded((region.x_max - region.x_min) / static_cast<double>(width - 1));
  const double dy = Rounded((region.y_max - region.y_min) / static_cast<double>(height - 1));
  const std::vector<double> xs = RunningSum(region.x_min, dx, width);
  const std::vector<double> ys = RunningSum(region.y_min, dy, height);
  const int rows = static_cast<int>(ys.size());
  const ColumnCounter counter = CounterFor(settings.kernel);
  // The steps of each column are added up where it is counted, on a worker
  // when there are workers: the painter's thread has one sum to add. Each
  // sum has a cache line of its own, so that the painter reading one does
  // not slow a worker writing the next.
  struct alignas(64) ColumnSteps {
    std::int64_t sum = 0;
  };
  std::vector<ColumnSteps> steps(static_cast<std::size_t>(width > 0 ? width : 0));
  const auto count = [&](int column, std::int32_t* counts) {
    counter(rule, xs[static_cast<std::size_t>(column)], ys.data(), rows, counts);
    std::int64_t sum = 0;
    for (int row = 0; row < rows; ++row) sum += counts[row];
    steps[static_cast<std::size_t>(column)].sum = sum;
  };

  std::unique_ptr<ColumnsAhead> workers;
  std::vector<std::int32_t> own(static_cast<std::size_t>(rows));
  if (settings.threads > 1 && width > 1) {
    workers = settings.crew != nullptr
                  ? std::make_unique<ColumnsAhead>(*settings.crew, width, rows, count)
                  : std::make_unique<ColumnsAhead>(WorkersBesideThePainter(settings.threads), width,
                                                   rows, count);
    watch.UseWorkers(workers.get());
  }
  for (int column = 0; column < width; ++column) {
    if (!watch.BeforeColumn()) {
      watch.UseWorkers(nullptr);
      return result;
    }
    std::span<const std::int32_t> counts;
    if (workers) {
      counts = workers->Take(column);
    } else {
      count(column, own.data());
      counts = own;
    }
    result.iterations += steps[static_cast<std::size_t>(column)].sum;
    sink.TakeColumn(column, counts);
  }
  watch.UseWorkers(nullptr);
  result.complete = true;
  return result;
}

PaintResult DrawMandelbrot(const NodraState& state, double Xmin, double Xmax, double Imin,
                           double Imax, VideoAdapter& adapter, ColumnWatch& watch,
                           const PaintSettings& settings) {
  return PaintIntoAdapter(state, {Xmin, Xmax, Imin, Imax}, RuleOf(state), adapter, watch, settings);
}

PaintResult DrawJulia(const NodraState& state, double Xmin, double Xmax, double Ymin, double Ymax,
                      double P, double Q, VideoAdapter& adapter, ColumnWatch& watch,
                      const PaintSettings& settings) {
  EscapeRule rule = RuleOf(state);
  rule.julia = true;
  rule.p = P;
  rule.q = Q;
  return PaintIntoAdapter(state, {Xmin, Xmax, Ymin, Ymax}, rule, adapter, watch, settings);
}

}  // namespace nodra
