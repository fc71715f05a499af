// The escape-time painter, checked against colours worked out by hand.
// This file is built twice: against nodra's library and against nodra87's,
// and every value here must hold in both.

#include "fractal/escape_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "fractal/video_bios.h"

namespace nodra {
namespace {

// Counts the columns and can end the painting before a chosen one.
class CountingWatch : public ColumnWatch {
 public:
  explicit CountingWatch(int end_before = -1) : end_before_(end_before) {}
  bool BeforeColumn() override { return calls_++ != end_before_; }
  int Calls() const { return calls_; }

 private:
  int end_before_;
  int calls_ = 0;
};

class EscapeTimeTest : public ::testing::Test {
 protected:
  // Puts the adapter in a mode and describes it in the state.
  void UseMode(std::uint8_t mode, int width, int height, int colours) {
    SetVideoMode(adapter_, mode, 0);
    state_.ScreenWidth = static_cast<std::int16_t>(width);
    state_.ScreenHeight = static_cast<std::int16_t>(height);
    state_.ColorCount = static_cast<std::int16_t>(colours);
  }
  // A region whose pixel steps are exactly 1: x = Xmin + column.
  PaintResult MandelbrotFrom(double x0, double y0) {
    CountingWatch watch;
    return DrawMandelbrot(state_, x0, x0 + state_.ScreenWidth - 1, y0, y0 + state_.ScreenHeight - 1,
                          adapter_, watch);
  }
  std::uint8_t Pixel(int column, int row) const { return adapter_.Screen().Get(column, row); }
  bool EveryPixelIs(std::uint8_t colour) const {
    const platform::Framebuffer& screen = adapter_.Screen();
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        if (screen.Get(x, y) != colour) return false;
      }
    }
    return true;
  }

  VideoAdapter adapter_;
  NodraState state_;
};

struct PointCase {
  double cr, ci;
  int steps;  // with MaxIterations 10 and Modulus 4
};

// c = -2: z1 = -2, m = 4 equals the bound, so it has escaped after 1 step.
// c = 1: z1 = 1 (m 1), z2 = 2 (m 4): 2 steps. c = 2 and 3: 1 step.
// c = 1 + i: z2 = 1 + 3i (m 10): 2 steps. c = -1, 0, i and -i never escape
// (they cycle), so they reach the limit of 10.
TEST_F(EscapeTimeTest, MandelbrotPointsTakeTheStepsWorkedOutByHand) {
  UseMode(0x13, 320, 200, 256);  // 256 colours: the colour is the step count
  state_.MaxIterations = 10;
  const PaintResult result = MandelbrotFrom(-2, -1);
  ASSERT_TRUE(result.complete);
  const PointCase cases[] = {
      {-2, 0, 1}, {-1, 0, 10}, {0, 0, 10},  {1, 0, 2}, {2, 0, 1},
      {3, 0, 1},  {0, 1, 10},  {0, -1, 10}, {1, 1, 2}, {-2, 1, 1},
  };
  for (const PointCase& c : cases) {
    const int column = static_cast<int>(c.cr + 2);
    const int row = static_cast<int>(c.ci + 1);  // row 0 is the minimum, Y grows downwards
    EXPECT_EQ(Pixel(column, row), c.steps) << "c = " << c.cr << " + " << c.ci << "i";
  }
}

// c = 0.5: z runs 0.5, 0.75, 1.0625, 1.62890625, 3.15333557... and escapes
// on step 5. Placed at the first pixel of a one-point region.
TEST_F(EscapeTimeTest, PointOutsideTheSetEscapesOnItsStep) {
  UseMode(0x13, 320, 200, 256);
  state_.MaxIterations = 100;
  CountingWatch watch;
  DrawMandelbrot(state_, 0.5, 0.5, 0, 0, adapter_, watch);
  EXPECT_EQ(Pixel(0, 0), 5);
  EXPECT_EQ(Pixel(319, 199), 5);
}

struct ColourCountCase {
  std::uint8_t mode;
  int width, height, colours;
  std::int16_t max_iterations;
  std::uint8_t colour;  // max_iterations mod colours
};

TEST_F(EscapeTimeTest, ZeroNeverEscapesAndTakesTheLimitModuloTheColours) {
  const ColourCountCase cases[] = {
      {0x04, 320, 200, 4, 10, 2},
      {0x04, 320, 200, 4, 256, 0},
      {0x12, 640, 480, 16, 37, 5},
      {0x12, 640, 480, 16, 256, 0},
      {0x13, 320, 200, 256, 7, 7},
      {0x13, 320, 200, 256, 256, 0},
      // A colour count that is no power of two (no mode has one): the
      // remainder all the same.
      {0x13, 320, 200, 3, 10, 1},
      {0x13, 320, 200, 100, 256, 56},
  };
  for (const ColourCountCase& c : cases) {
    UseMode(c.mode, c.width, c.height, c.colours);
    state_.MaxIterations = c.max_iterations;
    MandelbrotFrom(-2, -1);
    EXPECT_EQ(Pixel(2, 1), c.colour) << c.colours << " colours, limit " << c.max_iterations;
  }
}

// Paints a picture with colours other than 0 first, so that a second
// picture of colour 0 shows it painted every pixel.
TEST_F(EscapeTimeTest, NoStepsAllowedOrNoRoomBelowTheBoundGiveColourZeroEverywhere) {
  struct Case {
    std::int16_t max_iterations;
    double modulus;
  };
  const Case cases[] = {{0, 4}, {-5, 4}, {10, 0}, {10, -1}};
  for (const Case& c : cases) {
    for (bool julia : {false, true}) {
      UseMode(0x13, 320, 200, 256);
      state_.MaxIterations = 10;
      state_.Modulus = 4;
      CountingWatch first;
      DrawJulia(state_, 10, 20, 10, 20, 0, 0, adapter_, first);
      ASSERT_TRUE(EveryPixelIs(1));
      state_.MaxIterations = c.max_iterations;
      state_.Modulus = c.modulus;
      CountingWatch second;
      const PaintResult result = julia ? DrawJulia(state_, -2, 2, -2, 2, 0, 0, adapter_, second)
                                       : DrawMandelbrot(state_, -2, 2, -2, 2, adapter_, second);
      EXPECT_TRUE(result.complete);
      EXPECT_EQ(result.iterations, 0);
      EXPECT_TRUE(EveryPixelIs(0)) << (julia ? "Julia" : "Mandelbrot") << ", limit "
                                   << c.max_iterations << ", modulus " << c.modulus;
    }
  }
}

TEST_F(EscapeTimeTest, ReversedRegionMirrorsThePicture) {
  UseMode(0x13, 320, 200, 256);
  state_.MaxIterations = 30;
  CountingWatch watch;
  // Steps of exactly 1 and -1, so that the mirrored points are the same.
  DrawMandelbrot(state_, -2.5, 316.5, -100, 99, adapter_, watch);
  const platform::Framebuffer upright = adapter_.Screen();
  DrawMandelbrot(state_, 316.5, -2.5, -100, 99, adapter_, watch);
  const platform::Framebuffer left_right = adapter_.Screen();
  DrawMandelbrot(state_, -2.5, 316.5, 99, -100, adapter_, watch);
  const platform::Framebuffer top_bottom = adapter_.Screen();
  int distinct = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      ASSERT_EQ(left_right.Get(319 - x, y), upright.Get(x, y)) << x << "," << y;
      ASSERT_EQ(top_bottom.Get(x, 199 - y), upright.Get(x, y)) << x << "," << y;
      distinct += upright.Get(x, y) != upright.Get(0, 0);
    }
  }
  EXPECT_GT(distinct, 0);  // the comparison saw a picture, not one colour
}

TEST_F(EscapeTimeTest, RegionOfZeroWidthPaintsEveryColumnAlike) {
  UseMode(0x10, 640, 350, 16);
  state_.MaxIterations = 50;
  CountingWatch watch;
  DrawMandelbrot(state_, -0.75, -0.75, -1, 1, adapter_, watch);
  bool rows_differ = false;
  for (int y = 0; y < 350; ++y) {
    for (int x = 1; x < 640; ++x) ASSERT_EQ(Pixel(x, y), Pixel(0, y)) << x << "," << y;
    rows_differ |= Pixel(0, y) != Pixel(0, 0);
  }
  EXPECT_TRUE(rows_differ);
}

// With c = 0 a starting point z0 stays on its circle: |z0| < 1 and 1 never
// escape, |z0| >= 2 escapes on the first step even though it starts beyond
// the bound, since m starts at 0. With c = -1: 0 and 1 cycle through 0, -1.
TEST_F(EscapeTimeTest, JuliaPointsTakeTheStepsWorkedOutByHand) {
  UseMode(0x13, 320, 200, 256);
  state_.MaxIterations = 12;
  struct Case {
    double p, q;
    double z0r, z0i;
    int steps;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 12}, {0, 0, 1, 0, 12}, {0, 0, 0, -1, 12}, {0, 0, 2, 0, 1},
      {0, 0, -2, 0, 1}, {0, 0, 5, 3, 1},  {-1, 0, 0, 0, 12}, {-1, 0, 1, 0, 12},
      {-1, 0, 2, 0, 1}, {0, 0, 1, 1, 1},  // 1 + i: z1 = 2i, m = 4 equals the bound
  };
  for (const Case& c : cases) {
    CountingWatch watch;
    DrawJulia(state_, -2, 317, -1, 198, c.p, c.q, adapter_, watch);
    const int column = static_cast<int>(c.z0r + 2);
    const int row = static_cast<int>(c.z0i + 1);
    EXPECT_EQ(Pixel(column, row), c.steps)
        << "c = " << c.p << " + " << c.q << "i, z0 = " << c.z0r << " + " << c.z0i << "i";
  }
}

TEST_F(EscapeTimeTest, JuliaGivesEveryPixelAtLeastOneStep) {
  UseMode(0x04, 320, 200, 4);
  state_.MaxIterations = 50;
  CountingWatch watch;
  // Every starting point lies far beyond the bound.
  const PaintResult result = DrawJulia(state_, 10, 20, -30, -20, 0.3, -0.2, adapter_, watch);
  EXPECT_TRUE(result.complete);
  EXPECT_TRUE(EveryPixelIs(1));
  EXPECT_EQ(result.iterations, 320 * 200);
}

TEST_F(EscapeTimeTest, WatchIsAskedOnceBeforeEachColumn) {
  UseMode(0x10, 640, 350, 16);
  CountingWatch watch;
  const PaintResult result = DrawJulia(state_, 10, 20, 10, 20, 0, 0, adapter_, watch);
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(watch.Calls(), 640);
}

TEST_F(EscapeTimeTest, EndingBeforeAColumnLeavesItAndTheRestUnpainted) {
  UseMode(0x10, 640, 350, 16);
  state_.MaxIterations = 5;
  CountingWatch watch(/*end_before=*/7);
  const PaintResult result = DrawJulia(state_, 10, 20, 10, 20, 0, 0, adapter_, watch);
  EXPECT_FALSE(result.complete);
  EXPECT_EQ(watch.Calls(), 8);
  EXPECT_EQ(result.iterations, 7 * 350);
  for (int y = 0; y < 350; ++y) {
    EXPECT_EQ(Pixel(6, y), 1);
    EXPECT_EQ(Pixel(7, y), 0);
    EXPECT_EQ(Pixel(639, y), 0);
  }
}

TEST_F(EscapeTimeTest, HugeRegionsPaintWithoutFaulting) {
  UseMode(0x13, 320, 200, 256);
  state_.MaxIterations = 100;
  const double big = 1e308;
  CountingWatch watch;
  EXPECT_TRUE(DrawMandelbrot(state_, -big, big, -big, big, adapter_, watch).complete);
  EXPECT_TRUE(DrawJulia(state_, -big, big, -big, big, big, big, adapter_, watch).complete);
}

}  // namespace
}  // namespace nodra
