// Painting speed of nodra (bench_fractal) and nodra87 (bench_fractal87):
// the Mandelbrot set over -2..1 x -1.5..1.5 at 1024x768 with 256
// iterations, painted into the emulated adapter, with the display off and
// with each display showing the picture as it is painted (into /dev/null, on
// a terminal of 1280x768 pixels in 80x24 cells). BM_Counting compares the
// ways of counting with the display off: one point at a time, the vector
// kernels on one thread, and the fastest kernel on more threads (the
// painter's and workers kept from painting to painting, as nodra has them).
// BM_IndependentLoop counts the same picture with loops written without
// nodra (independent_escape_loops.h), on one thread and on every core: the
// yardsticks for BM_Counting. The first two are plain; the lane-refilling
// ones are written for speed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench/independent_escape_loops.h"
#include "fractal/escape_time.h"
#include "fractal/float_model.h"
#include "fractal/picture_monitor.h"
#include "fractal/video_bios.h"
#include "fractal/worker_crew.h"
#include "platform/graphics/null_display.h"
#include "platform/graphics/terminal_display.h"
#include "platform/system/thread_setting.h"

namespace {

// The painting's column hook as nodra has it, without the keyboard.
class Refresh : public nodra::ColumnWatch {
 public:
  Refresh(nodra::PictureMonitor& monitor, const nodra::VideoAdapter& adapter)
      : monitor_(monitor), adapter_(adapter) {}
  bool BeforeColumn() override {
    monitor_.Tick(adapter_);
    return true;
  }

 private:
  nodra::PictureMonitor& monitor_;
  const nodra::VideoAdapter& adapter_;
};

// The painted picture: 1024x768 in 16 colours, the given limit on the
// steps, bound 4.
nodra::NodraState Picture(std::int16_t max_iterations) {
  nodra::NodraState setup;
  setup.ScreenWidth = 1024;
  setup.ScreenHeight = 768;
  setup.ColorCount = 16;
  setup.MaxIterations = max_iterations;
  setup.Modulus = 4;
  return setup;
}

void Paint(benchmark::State& state, platform::Display& display,
           const nodra::PaintSettings& settings = {}) {
  nodra::VideoAdapter adapter;
  const nodra::NodraState setup = Picture(256);
  nodra::PictureMonitor monitor(display, "");
  std::int64_t iterations = 0;
  for (auto _ : state) {
    nodra::SetVideoMode(adapter, 0x37, 0);  // Orchid 1024x768, 16 colours
    monitor.Follow(adapter);
    Refresh refresh(monitor, adapter);
    const nodra::PaintResult result =
        nodra::DrawMandelbrot(setup, -2, 1, -1.5, 1.5, adapter, refresh, settings);
    monitor.ShowNow(adapter);
    iterations += result.iterations;
    benchmark::DoNotOptimize(adapter.Screen().Row(384));
  }
  nodra::SetVideoMode(adapter, 3, 0);
  monitor.Follow(adapter);
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1024 * 768, benchmark::Counter::kIsRate);
  state.counters["iterations/s"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kIsRate);
}

void BM_PaintDisplayOff(benchmark::State& state) {
  platform::NullDisplay display;
  Paint(state, display);
}
BENCHMARK(BM_PaintDisplayOff)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): the kernel asked for (see nodra::EscapeKernel), range(1): threads.
void BM_Counting(benchmark::State& state) {
  nodra::PaintSettings settings;
  settings.kernel = static_cast<nodra::EscapeKernel>(state.range(0));
  settings.threads = static_cast<int>(state.range(1));
  if (nodra::AvailableKernel(settings.kernel) != settings.kernel &&
      settings.kernel != nodra::EscapeKernel::kFastest) {
    state.SkipWithError("kernel not in this build or on this processor");
    return;
  }
  const std::unique_ptr<nodra::WorkerCrew> crew = nodra::KeepWorkers(settings);
  platform::NullDisplay display;
  Paint(state, display, settings);
}

void CountingCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"kernel", "threads"});
  b->Args({static_cast<int>(nodra::EscapeKernel::kScalar), 1});
  if (!nodra::kCoprocessorBuild) {
    b->Args({static_cast<int>(nodra::EscapeKernel::kSse2), 1});
    b->Args({static_cast<int>(nodra::EscapeKernel::kAvx2), 1});
    b->Args({static_cast<int>(nodra::EscapeKernel::kAvx512), 1});
  }
  for (int threads = 2; threads < platform::AvailableCores(); threads *= 2)
    b->Args({static_cast<int>(nodra::EscapeKernel::kFastest), threads});
  b->Args({static_cast<int>(nodra::EscapeKernel::kFastest), platform::AvailableCores()});
}
BENCHMARK(BM_Counting)->Apply(CountingCases)->Unit(benchmark::kMillisecond)->UseRealTime();

// The benchmark's picture for the independent loops: the coordinates as
// running sums, as nodra paints them.
bench::EscapePicture IndependentPicture() {
  bench::EscapePicture picture;
  const auto running = [](double from, double to, int count) {
    std::vector<double> values;
    const double step = (to - from) / static_cast<double>(count - 1);
    double value = from;
    for (int k = 0; k < count; ++k, value += step) values.push_back(value);
    return values;
  };
  picture.xs = running(-2, 1, 1024);
  picture.ys = running(-1.5, 1.5, 768);
  return picture;
}

// One independent loop: its instructions, and a column of the picture.
struct IndependentLoop {
  bool avx512;  // else AVX2
  bench::ColumnLoop loop;
};

// range(0): threads, the caller's and workers kept from one picture to the
// next, the columns handed out one at a time to whichever asks next.
void BM_IndependentLoop(benchmark::State& state, IndependentLoop independent) {
  const bool has_avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("bmi2") &&
                          __builtin_cpu_supports("popcnt");
  if (independent.avx512 ? !has_avx512 : !__builtin_cpu_supports("avx2")) {
    state.SkipWithError("the processor lacks the loop's instructions");
    return;
  }
  const int threads = static_cast<int>(state.range(0));
  const bench::EscapePicture picture = IndependentPicture();
  bench::LoopCrew crew(threads);
  // The same work as nodra: the same sum of counts as its painting.
  {
    nodra::VideoAdapter adapter;
    nodra::SetVideoMode(adapter, 0x37, 0);
    platform::NullDisplay none;
    nodra::PictureMonitor monitor(none, "");
    Refresh refresh(monitor, adapter);
    const std::int64_t nodra_steps =
        nodra::DrawMandelbrot(Picture(256), -2, 1, -1.5, 1.5, adapter, refresh).iterations;
    if (bench::CountPicture(crew, picture, independent.loop) != nodra_steps) {
      state.SkipWithError("the loop's counts are not nodra's");
      return;
    }
  }
  std::int64_t iterations = 0;
  for (auto _ : state) iterations += bench::CountPicture(crew, picture, independent.loop);
  state.counters["iterations/s"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kIsRate);
}

void IndependentCases(benchmark::internal::Benchmark* b) {
  b->ArgName("threads");
  if (nodra::kCoprocessorBuild) return;
  // The thread counts of BM_Counting.
  b->Arg(1);
  for (int threads = 2; threads < platform::AvailableCores(); threads *= 2) b->Arg(threads);
  b->Arg(platform::AvailableCores());
}
// The first yardsticks (one vector, or three vectors refilled only when all
// their lanes are done), and the strong ones (lanes refilled as they finish).
BENCHMARK_CAPTURE(BM_IndependentLoop, PlainAvx512, {true, bench::PlainAvx512Column})
    ->Apply(IndependentCases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_IndependentLoop, ThreeVectorAvx2, {false, bench::ThreeVectorAvx2Column})
    ->Apply(IndependentCases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_IndependentLoop, LaneRefillAvx512,
                  {true, bench::strong::LaneRefillAvx512<5, 8>})
    ->Apply(IndependentCases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_IndependentLoop, LaneRefillAvx2, {false, bench::strong::LaneRefillAvx2<4, 4>})
    ->Apply(IndependentCases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A painting with nothing to count (no steps allowed), on one thread: what
// every pixel costs besides its steps (its coordinates, the kernel's set-up,
// its colour and its way into the adapter), the floor under any painting of
// this size.
void BM_PainterAlone(benchmark::State& state) {
  nodra::VideoAdapter adapter;
  const nodra::NodraState setup = Picture(0);
  nodra::SetVideoMode(adapter, 0x37, 0);
  platform::NullDisplay none;
  nodra::PictureMonitor monitor(none, "");
  Refresh refresh(monitor, adapter);
  for (auto _ : state) {
    nodra::DrawMandelbrot(setup, -2, 1, -1.5, 1.5, adapter, refresh);
    benchmark::DoNotOptimize(adapter.Screen().Row(384));
  }
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1024 * 768, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PainterAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with workers beside the painter (range(0) threads in all): they
// have nothing to count, so this is the painter's own part of a painting on
// that many threads, which no number of workers takes off it.
void BM_PainterWithWorkers(benchmark::State& state) {
  nodra::VideoAdapter adapter;
  const nodra::NodraState setup = Picture(0);
  nodra::SetVideoMode(adapter, 0x37, 0);
  platform::NullDisplay none;
  nodra::PictureMonitor monitor(none, "");
  Refresh refresh(monitor, adapter);
  nodra::PaintSettings settings;
  settings.threads = static_cast<int>(state.range(0));
  const std::unique_ptr<nodra::WorkerCrew> crew = nodra::KeepWorkers(settings);
  for (auto _ : state) {
    nodra::DrawMandelbrot(setup, -2, 1, -1.5, 1.5, adapter, refresh, settings);
    benchmark::DoNotOptimize(adapter.Screen().Row(384));
  }
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1024 * 768, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PainterWithWorkers)
    ->ArgName("threads")
    ->Arg(2)
    ->Arg(platform::AvailableCores())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PaintShown(benchmark::State& state) {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  platform::TerminalDisplayOptions options;
  options.kind = static_cast<platform::DisplayKind>(state.range(0));
  options.fd = null;
  options.window_pixel_width = 1280;
  options.window_pixel_height = 768;
  {
    platform::TerminalDisplay display(options);
    Paint(state, display);
  }
  close(null);
}
BENCHMARK(BM_PaintShown)
    ->ArgName("symbols")
    ->Arg(static_cast<int>(platform::DisplayKind::kSymbols))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PaintShown)
    ->ArgName("sixel")
    ->Arg(static_cast<int>(platform::DisplayKind::kSixel))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PaintShown)
    ->ArgName("kitty")
    ->Arg(static_cast<int>(platform::DisplayKind::kKitty))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One frame of each display for the finished picture.
void BM_Frame(benchmark::State& state) {
  nodra::VideoAdapter adapter;
  const nodra::NodraState setup = Picture(256);
  nodra::SetVideoMode(adapter, 0x37, 0);
  platform::NullDisplay none;
  nodra::PictureMonitor monitor(none, "");
  Refresh refresh(monitor, adapter);
  nodra::DrawMandelbrot(setup, -2, 1, -1.5, 1.5, adapter, refresh);
  platform::TerminalDisplayOptions options;
  options.kind = static_cast<platform::DisplayKind>(state.range(0));
  options.fd = -1;
  const platform::TerminalDisplay display(options);
  const platform::TerminalGeometry geometry{80, 24, 16, 32};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string frame = display.Frame(adapter.Screen(), geometry);
    bytes = frame.size();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Frame)
    ->ArgName("display")
    ->Arg(static_cast<int>(platform::DisplayKind::kSymbols))
    ->Arg(static_cast<int>(platform::DisplayKind::kSixel))
    ->Arg(static_cast<int>(platform::DisplayKind::kKitty))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
