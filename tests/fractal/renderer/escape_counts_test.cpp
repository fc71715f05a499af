// Every way of counting gives every pixel the count of the scalar loop: the
// vector kernels on one thread and on workers counting ahead, for every
// thread count from 1 to 8, over views that reach the corners of the loop
// (deep zooms, bounds that points cross back over, overflow, no steps at
// all, modes one pixel wide). The columns reach the sink in order. Built
// against nodra's library and nodra87's: in nodra87 every kernel request is
// the x87 scalar loop, and only the threads differ.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fractal/escape_time.h"
#include "fractal/float_model.h"

namespace nodra {
namespace {

class EveryColumn : public ColumnWatch {
 public:
  bool BeforeColumn() override { return true; }
};

// The counts, column by column, and whether they came in order.
class Collect : public ColumnSink {
 public:
  void TakeColumn(int column, std::span<const std::int32_t> counts) override {
    in_order &= column == static_cast<int>(columns.size());
    columns.emplace_back(counts.begin(), counts.end());
  }
  std::vector<std::vector<std::int32_t>> columns;
  bool in_order = true;
};

struct View {
  const char* name;
  int width, height;
  PaintRegion region;
  EscapeRule rule;
};

EscapeRule Mandelbrot(int max_iterations, double modulus = 4) {
  EscapeRule rule;
  rule.max_iterations = max_iterations;
  rule.modulus = modulus;
  return rule;
}

EscapeRule Julia(double p, double q, int max_iterations, double modulus = 4) {
  EscapeRule rule = Mandelbrot(max_iterations, modulus);
  rule.julia = true;
  rule.p = p;
  rule.q = q;
  return rule;
}

const double kInfinity = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

std::vector<View> Views() {
  return {
      {"full set", 121, 91, {-2, 1, -1.5, 1.5}, Mandelbrot(256)},
      // Heights that are no multiple of any vector block.
      {"full set, 13 rows", 40, 13, {-2, 1, -1.5, 1.5}, Mandelbrot(100)},
      {"deep zoom",
       48,
       37,
       {-0.743643887037151 - 2e-11, -0.743643887037151 + 2e-11, 0.131825904205330 - 1.5e-11,
        0.131825904205330 + 1.5e-11},
       Mandelbrot(5000)},
      {"Julia set", 97, 61, {-1.6, 1.6, -1, 1}, Julia(-0.8, 0.156, 300)},
      {"Julia beyond the bound", 20, 11, {10, 20, -30, -20}, Julia(0.3, -0.2, 50)},
      // Points on the integer grid: m lands exactly on the bound.
      {"escape on the bound", 6, 3, {-2, 3, -1, 1}, Mandelbrot(10)},
      {"Julia on the bound", 5, 5, {-2, 2, -2, 2}, Julia(0, 0, 12)},
      // A small bound that iterates cross and cross back: escaped stays escaped.
      {"small modulus", 64, 48, {-2, 1, -1.5, 1.5}, Mandelbrot(200, 0.01)},
      {"Julia small modulus", 64, 48, {-1.5, 1.5, -1, 1}, Julia(-0.4, 0.6, 200, 0.3)},
      {"modulus 0", 17, 9, {-2, 2, -2, 2}, Mandelbrot(50, 0)},
      {"negative modulus", 17, 9, {-2, 2, -2, 2}, Julia(0, 0, 50, -1)},
      {"infinite modulus", 33, 21, {-3, 3, -3, 3}, Mandelbrot(400, kInfinity)},
      {"modulus NaN", 9, 9, {-2, 2, -2, 2}, Mandelbrot(50, kNan)},
      {"huge modulus", 33, 21, {-2, 1, -1.5, 1.5}, Mandelbrot(300, 1e300)},
      {"no steps allowed", 19, 11, {-2, 1, -1.5, 1.5}, Mandelbrot(0)},
      {"negative limit", 19, 11, {-1.6, 1.6, -1, 1}, Julia(-0.8, 0.156, -7)},
      {"highest limit", 9, 7, {-0.1, 0.1, -0.1, 0.1}, Mandelbrot(32767)},
      // Limits below, at and just past the steps a kernel takes between
      // looks at its lanes, with points inside the set that reach them.
      {"limit 1", 30, 70, {-2, 1, -1.5, 1.5}, Mandelbrot(1)},
      {"limit 3", 30, 70, {-2, 1, -1.5, 1.5}, Julia(-0.8, 0.156, 3)},
      {"limit 8", 30, 70, {-2, 1, -1.5, 1.5}, Mandelbrot(8)},
      {"limit 9", 30, 70, {-1.6, 1.6, -1, 1}, Julia(-0.8, 0.156, 9)},
      {"limit 17", 30, 70, {-2, 1, -1.5, 1.5}, Mandelbrot(17)},
      {"overflowing region", 23, 17, {-1e308, 1e308, -1e308, 1e308}, Mandelbrot(100)},
      {"overflowing Julia", 23, 17, {-1e308, 1e308, -1e308, 1e308}, Julia(1e308, 1e308, 100)},
      {"mirrored region", 41, 29, {1, -2, 1.5, -1.5}, Mandelbrot(120)},
      {"zero width region", 21, 33, {-0.75, -0.75, -1, 1}, Mandelbrot(80)},
      // Modes one pixel wide or high: the step divides by zero.
      {"one column", 1, 50, {-2, 1, -1.5, 1.5}, Mandelbrot(256)},
      {"one row", 50, 1, {-2, 1, -1.5, 1.5}, Julia(-0.8, 0.156, 256)},
      {"one pixel", 1, 1, {0.25, 0.25, 0, 0}, Mandelbrot(256)},
      {"one pixel, zero region", 1, 1, {0, 0, 0, 0}, Mandelbrot(256)},
      {"no pixels", 0, 0, {-2, 1, -1.5, 1.5}, Mandelbrot(256)},
      {"columns without rows", 7, 0, {-2, 1, -1.5, 1.5}, Mandelbrot(256)},
  };
}

Collect Paint(const View& view, const PaintSettings& settings, PaintResult& result) {
  NodraState state;
  state.ScreenWidth = static_cast<std::int16_t>(view.width);
  state.ScreenHeight = static_cast<std::int16_t>(view.height);
  EveryColumn watch;
  Collect sink;
  result = PaintCounts(state, view.region, view.rule, watch, sink, settings);
  return sink;
}

const char* KernelName(EscapeKernel kernel) {
  switch (kernel) {
    case EscapeKernel::kScalar:
      return "scalar";
    case EscapeKernel::kSse2:
      return "SSE2";
    case EscapeKernel::kAvx2:
      return "AVX2";
    case EscapeKernel::kAvx512:
      return "AVX-512";
    case EscapeKernel::kFastest:
      return "fastest";
  }
  return "?";
}

TEST(EscapeCountsTest, EveryKernelAndThreadCountGivesTheScalarCounts) {
  // crews[t]: t workers, lent to every painting of threads t + 1.
  std::vector<std::unique_ptr<WorkerCrew>> crews;
  for (int workers = 0; workers < 8; ++workers)
    crews.push_back(std::make_unique<WorkerCrew>(workers));
  for (const View& view : Views()) {
    PaintResult reference_result;
    const Collect reference =
        Paint(view, PaintSettings{1, EscapeKernel::kScalar}, reference_result);
    ASSERT_EQ(static_cast<int>(reference.columns.size()), view.width) << view.name;
    for (EscapeKernel kernel : {EscapeKernel::kScalar, EscapeKernel::kSse2, EscapeKernel::kAvx2,
                                EscapeKernel::kAvx512, EscapeKernel::kFastest}) {
      for (int threads = 1; threads <= 8; ++threads) {
        // Workers started for the painting, and workers kept from one
        // painting to the next, as nodra has them.
        for (WorkerCrew* crew : {static_cast<WorkerCrew*>(nullptr), crews[threads - 1].get()}) {
          SCOPED_TRACE(std::string(view.name) + ", " + KernelName(kernel) + " (" +
                       KernelName(AvailableKernel(kernel)) + "), " + std::to_string(threads) +
                       " threads" + (crew != nullptr ? ", kept" : ""));
          PaintResult result;
          const Collect counted = Paint(view, PaintSettings{threads, kernel, crew}, result);
          EXPECT_TRUE(result.complete);
          EXPECT_TRUE(counted.in_order);
          EXPECT_EQ(result.iterations, reference_result.iterations);
          ASSERT_EQ(counted.columns.size(), reference.columns.size());
          for (std::size_t column = 0; column < counted.columns.size(); ++column) {
            ASSERT_EQ(counted.columns[column], reference.columns[column]) << "column " << column;
          }
        }
      }
    }
  }
}

// A kernel is chosen only where the processor has its instructions, and a
// request falls back to the widest narrower kernel there is.
TEST(EscapeCountsTest, KernelChoiceNeverExceedsTheProcessor) {
  using K = EscapeKernel;
  const ProcessorFeatures plain{false, false}, avx2{true, false}, avx512{true, true},
      avx512_only{false, true};
  struct Case {
    K wanted;
    ProcessorFeatures features;
    bool vector_build;
    K chosen;
  };
  const Case cases[] = {
      {K::kFastest, plain, true, K::kSse2},    {K::kFastest, avx2, true, K::kAvx2},
      {K::kFastest, avx512, true, K::kAvx512}, {K::kFastest, avx512_only, true, K::kAvx512},
      {K::kAvx512, plain, true, K::kSse2},     {K::kAvx512, avx2, true, K::kAvx2},
      {K::kAvx512, avx512, true, K::kAvx512},  {K::kAvx2, plain, true, K::kSse2},
      {K::kAvx2, avx2, true, K::kAvx2},        {K::kAvx2, avx512, true, K::kAvx2},
      {K::kAvx2, avx512_only, true, K::kSse2}, {K::kSse2, avx512, true, K::kSse2},
      {K::kScalar, avx512, true, K::kScalar},  {K::kFastest, avx512, false, K::kScalar},
      {K::kAvx512, avx512, false, K::kScalar}, {K::kAvx2, avx2, false, K::kScalar},
      {K::kSse2, plain, false, K::kScalar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseKernel(c.wanted, c.features, c.vector_build), c.chosen)
        << KernelName(c.wanted) << " on avx2=" << c.features.avx2
        << " avx512f=" << c.features.avx512f << " vector build " << c.vector_build;
  }
  // And this build on this processor picks by the same rule.
  EXPECT_EQ(AvailableKernel(K::kFastest),
            ChooseKernel(K::kFastest, ThisProcessor(), !kCoprocessorBuild));
}

// The views must reach what they are there for, or the comparison above
// proves little.
TEST(EscapeCountsTest, ViewsReachTheCornersTheyAreMeantFor) {
  const auto counts_of = [](const char* name) {
    for (const View& view : Views()) {
      if (std::string(view.name) != name) continue;
      PaintResult result;
      std::vector<std::int32_t> all;
      for (const auto& column :
           Paint(view, PaintSettings{1, EscapeKernel::kScalar}, result).columns)
        all.insert(all.end(), column.begin(), column.end());
      return all;
    }
    ADD_FAILURE() << name;
    return std::vector<std::int32_t>{};
  };
  const auto count_of = [](const std::vector<std::int32_t>& all, std::int32_t n) {
    return std::count(all.begin(), all.end(), n);
  };
  // The deep zoom has points that stay inside and points that escape late.
  const std::vector<std::int32_t> deep = counts_of("deep zoom");
  EXPECT_GT(count_of(deep, 5000), 0);
  EXPECT_GT(std::count_if(deep.begin(), deep.end(), [](int n) { return n > 1000 && n < 5000; }), 0);
  // c = -2 and c = 1 + i reach m equal to 4 (escaped); 0 and -1 never escape.
  const std::vector<std::int32_t> bound = counts_of("escape on the bound");
  EXPECT_EQ(bound[0 * 3 + 1], 1);   // c = -2
  EXPECT_EQ(bound[2 * 3 + 1], 10);  // c = 0
  EXPECT_EQ(bound[3 * 3 + 2], 2);   // c = 1 + i
  // No steps at all.
  const std::vector<std::int32_t> none = counts_of("no steps allowed");
  EXPECT_EQ(count_of(none, 0), static_cast<long>(none.size()));
  const std::vector<std::int32_t> nan = counts_of("modulus NaN");
  EXPECT_EQ(count_of(nan, 0), static_cast<long>(nan.size()));
  // Every Julia point beyond the bound still takes its one step.
  const std::vector<std::int32_t> beyond = counts_of("Julia beyond the bound");
  EXPECT_EQ(count_of(beyond, 1), static_cast<long>(beyond.size()));
}

}  // namespace
}  // namespace nodra
