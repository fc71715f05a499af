// Showing a plot in the terminal: the time to turn one 640x480 plot screen
// (frame, dotted grid, 200 data points, 5 curves, text) into what the
// terminal is sent, for each display: sixel and kitty graphics scaled to a
// terminal of 80x24 cells of 10x20 pixels, braille dots for 80x25 and
// 160x50 cells. Also the encoders alone on the unscaled screen, and the
// drawing itself through the graphics device.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/graphics/braille_encoder.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/kitty_encoder.h"
#include "platform/graphics/sixel_encoder.h"
#include "platform/graphics/terminal_display.h"

namespace {

using platform::GraphicsDevice;

// Styles, justification and viewport stay set on the device until changed, so each group of calls
// below depends on the settings made just before it. Title, frame, grid, labels and circles use
// whole-screen pixels; the curves use pixels relative to the frame.
void DrawPlot(GraphicsDevice& device) {
  device.EnterGraphics();
  device.SetTextStyle(platform::TextDirection::kHorizontal, 2);
  device.SetTextJustify(platform::HorizontalJustify::kCentre, platform::VerticalJustify::kTop);
  device.OutTextXY(319, 2, "Velmor Results");
  device.SetTextStyle(platform::TextDirection::kHorizontal, 1);
  device.OutTextXY(319, 20, "( y = c1 x + c2 (x)^2 )");
  const int left = 60, top = 34, right = 620, bottom = 440;
  device.Rectangle(left, top, right, bottom);
  device.SetLineStyle(platform::LineStyle::kUser, platform::kGridPattern, platform::kNormalWidth);
  for (int k = 1; k < 10; ++k) {
    device.Line(left, top + k * (bottom - top) / 10, right, top + k * (bottom - top) / 10);
    device.Line(left + k * (right - left) / 10, top, left + k * (right - left) / 10, bottom);
  }
  device.SetLineStyle(platform::LineStyle::kSolid, 0, platform::kNormalWidth);
  device.SetTextJustify(platform::HorizontalJustify::kRight, platform::VerticalJustify::kCentre);
  // Right justification makes each label end 4 pixels left of the frame, whatever its width. The
  // eleven labels climb from y = 440 to y = 40.
  for (int k = 0; k <= 10; ++k) device.OutTextXY(left - 4, bottom - k * 40, "12.5");
  for (int i = 0; i < 200; ++i) {
    // Dividing by 199 rather than 200 lets the last point reach x = 1. Screen y grows downwards,
    // so heights are subtracted from bottom: the first circle is centred on (60, 440), the last on
    // (620, 34).
    const double x = i / 199.0;
    device.Circle(left + static_cast<int>(x * (right - left)),
                  bottom - static_cast<int>(x * x * (bottom - top)), 10);
  }
  // From here on (0, 0) is the frame's top left corner, which is why the curves below add neither
  // left nor top.
  device.SetViewport(left, top, right, bottom);
  const platform::LineStyle styles[5] = {platform::LineStyle::kSolid, platform::LineStyle::kDotted,
                                         platform::LineStyle::kSolid, platform::LineStyle::kDotted,
                                         platform::LineStyle::kCentre};
  const int widths[5] = {1, 1, 3, 3, 3};
  // Style and width are paired by index, and the exponent grows with c from 1.0 to 2.2, so the
  // five curves share their end points but bend differently between them.
  for (int c = 0; c < 5; ++c) {
    device.SetLineStyle(styles[c], 0, widths[c]);
    int px = 0, py = 0;
    for (int j = 0; j < 100; ++j) {
      const double x = j / 99.0;
      const int sx = static_cast<int>(x * (right - left));
      // Taking the power from 1 turns the curve upright: x = 0 gives 406, the bottom edge, and x =
      // 1 gives 0, the top edge.
      const int sy = static_cast<int>((1 - std::pow(x, 1.0 + 0.3 * c)) * (bottom - top));
      // The first sample has no predecessor and only sets px and py, so 100 samples make 99
      // segments.
      if (j > 0) device.Line(px, py, sx, sy);
      px = sx;
      py = sy;
    }
  }
  // Gives the device back with whole-screen coordinates, as the benchmark loop draws on the same
  // device again.
  device.ResetViewport();
}

// The plot screen the encoding benchmarks show, drawn before they time.
struct DrawnPlot {
  // Members are initialised before the constructor's body runs, so device is ready here although
  // it is declared further down.
  DrawnPlot() { DrawPlot(device); }
  const platform::Framebuffer& Screen() const { return device.Screen(); }
  GraphicsDevice device;
};

// One device serves all passes, and each pass repeats the whole drawing, including EnterGraphics.
void BM_DrawPlot(benchmark::State& state) {
  GraphicsDevice device;
  for (auto _ : state) {
    DrawPlot(device);
    benchmark::DoNotOptimize(device.Screen().Row(0));
  }
}
BENCHMARK(BM_DrawPlot)->Unit(benchmark::kMillisecond);

// Times only the building of the output string by Frame; the plot and the display are set up
// before the loop. The bytes counter holds the size of the last frame, and every pass uses the
// same plot, options and geometry.
void BM_ShowFrame(benchmark::State& state, platform::DisplayKind kind, bool braille,
                  platform::TerminalGeometry geometry) {
  platform::TerminalDisplayOptions options;
  options.kind = kind;
  options.braille = braille;
  const platform::TerminalDisplay display(options);
  const DrawnPlot plot;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string frame = display.Frame(plot.Screen(), geometry);
    bytes = frame.size();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
// The geometry is columns, rows, cell width and cell height, here an area of 800x480 pixels.
BENCHMARK_CAPTURE(BM_ShowFrame, sixel_80x24_cells_of_10x20, platform::DisplayKind::kSixel, false,
                  platform::TerminalGeometry{80, 24, 10, 20})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowFrame, kitty_80x24_cells_of_10x20, platform::DisplayKind::kKitty, false,
                  platform::TerminalGeometry{80, 24, 10, 20})
    ->Unit(benchmark::kMillisecond);
// Braille characters carry 2x4 dots each, so 80x25 cells offer 160x100 dots. The cell size in
// pixels is left at 0.
BENCHMARK_CAPTURE(BM_ShowFrame, braille_80x25, platform::DisplayKind::kSymbols, true,
                  platform::TerminalGeometry{80, 25, 0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowFrame, braille_160x50, platform::DisplayKind::kSymbols, true,
                  platform::TerminalGeometry{160, 50, 0, 0})
    ->Unit(benchmark::kMillisecond);

// Calls the encoder directly rather than through TerminalDisplay, so the figure can be set against
// the sixel case of BM_ShowFrame.
void BM_EncodeSixel640x480(benchmark::State& state) {
  const DrawnPlot plot;
  for (auto _ : state) benchmark::DoNotOptimize(platform::EncodeSixel(plot.Screen(), 256));
}
BENCHMARK(BM_EncodeSixel640x480)->Unit(benchmark::kMillisecond);

void BM_EncodeBraille640x480To80x25(benchmark::State& state) {
  const DrawnPlot plot;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::EncodeBraille(plot.Screen(), 133, 100, 6, 0));
}
BENCHMARK(BM_EncodeBraille640x480To80x25)->Unit(benchmark::kMillisecond);

void BM_EncodeKitty640x480(benchmark::State& state) {
  const DrawnPlot plot;
  for (auto _ : state) benchmark::DoNotOptimize(platform::EncodeKitty(plot.Screen(), 1));
}
BENCHMARK(BM_EncodeKitty640x480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
