// The figures of a fit take the plain operations where a point's values
// are plain: they must be those of the guarded operations throughout.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "workbench/fitting/quality_figures.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/candidate_table.h"

namespace velmor {
namespace {

// Checks the three figures of a fit, bit for bit, against a reference that puts its products and
// quotients through the guarded operations while sums and differences stay plain. Each case is a
// list of points, handed as it is to the reference and laid out as arrays for FittedFigures. The
// smallest nonzero |y| is worked out once and given to both, and the two error flags must agree as
// well as the figures.
struct Point {
  double y, w, fitted;
};

// The figures by the guarded operations alone, as the workbench states
// them.
TrialEquation Guarded(const std::vector<Point>& points, double abs_min_nonzero, bool& e) {
  double weights = 0.0, sse = 0.0, sy = 0.0, srel = 0.0;
  for (const Point& p : points) {
    const double residual = p.fitted - p.y;
    weights += p.w;
    // Grouped as (residual * residual) * w: another grouping could round differently and change
    // the last bit, which the test compares.
    sse += GuardedMultiply(GuardedMultiply(residual, residual, e), p.w, e);
    sy += GuardedMultiply(p.y, p.w, e);
    // A y of 0 cannot divide, so the smallest nonzero |y| stands in: y 0, fitted 0.2 and a
    // smallest |y| of 0.001 give a relative error of 200.
    const double relative =
        std::fabs(GuardedDivide(residual, p.y != 0.0 ? p.y : abs_min_nonzero, e));
    srel += GuardedMultiply(GuardedMultiply(relative, relative, e), p.w, e);
  }
  TrialEquation t;
  t.TrialStdDev = std::sqrt(std::max(0.0, GuardedDivide(sse, weights, e)));
  const double mean = GuardedDivide(sy, weights, e);
  const double mean_relative = GuardedDivide(srel, weights, e);
  double ssr = 0.0;
  sse = 0.0;
  // A second pass, since the weighted mean is known only once the first has ended.
  for (const Point& p : points) {
    const double d = p.fitted - mean, r = p.fitted - p.y;
    ssr += GuardedMultiply(GuardedMultiply(d, d, e), p.w, e);
    sse += GuardedMultiply(GuardedMultiply(r, r, e), p.w, e);
  }
  double corr = ssr == 0.0 ? 0.0 : 1.0 - GuardedDivide(sse, ssr, e);
  // An exact fit counts as 1 even where ssr is 0 and the line above gave 0, so this test must come
  // second.
  if (sse == 0.0) corr = 1.0;
  t.TrialCorrCoeff = corr > 0.0 ? std::sqrt(corr) : 0.0;
  const double pct = 1.0 - mean_relative;
  t.TrialPctCorr = pct > 0.0 ? std::sqrt(pct) : 0.0;
  return t;
}

TEST(PlainFigures, SameAsTheGuardedOperations) {
  struct Case {
    const char* name;
    std::vector<Point> points;
  };
  std::vector<Point> plain;
  for (int k = 1; k <= 50; ++k)
    plain.push_back({1.0 + 0.1 * k, 0.7 + 0.013 * k, 1.0 + 0.1 * k + 0.01 * ((k * 7) % 5 - 2)});
  const std::vector<Case> cases = {
      {"plain", plain},
      {"exact points among plain ones", {{2.0, 1.0, 2.0}, {3.0, 1.0, 3.1}, {4.0, 2.0, 4.0}}},
      {"y of 0 and negative",
       {{0.0, 1.0, 0.2}, {-3.0, 1.0, -2.9}, {5.0, 0.5, 5.2}, {-1e-3, 1.0, 0.0}}},
      {"beyond the plain size",
       {{1e12, 1.0, 1.1e12}, {3e-11, 2.0, 2e-11}, {7.0, 1e-12, 6.0}, {8.0, 1.0, 8.5}}},
      {"beyond the guarded range", {{1e60, 1.0, 2e60}, {1e-60, 1.0, 3e-55}, {4.0, 1.0, 4.5}}},
      {"weights of 0", {{1.0, 0.0, 1.5}, {2.0, 1.0, 2.5}, {3.0, 0.0, 2.0}, {4.0, 1.0, 4.25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The leading 0.0 fills index 0, so the points sit at 1..n and the count passed on leaves it
    // out.
    std::vector<double> y{0.0}, w{0.0}, fitted{0.0};
    double abs_min_nonzero = 1e100;
    for (const Point& p : c.points) {
      y.push_back(p.y);
      w.push_back(p.w);
      fitted.push_back(p.fitted);
      if (p.y != 0.0) abs_min_nonzero = std::min(abs_min_nonzero, std::fabs(p.y));
    }
    const FigurePoints points{y.data(), w.data(), static_cast<int>(c.points.size()),
                              abs_min_nonzero};
    bool e = false, want_e = false;
    TrialEquation got;
    FittedFigures(points, fitted.data(), got, e);
    const TrialEquation want = Guarded(c.points, abs_min_nonzero, want_e);
    EXPECT_EQ(e, want_e);
    // Comparing bits tells 0.0 from -0.0 and lets identical NaNs match, which == on doubles does
    // not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.TrialStdDev),
              std::bit_cast<std::uint64_t>(want.TrialStdDev));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.TrialCorrCoeff),
              std::bit_cast<std::uint64_t>(want.TrialCorrCoeff));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.TrialPctCorr),
              std::bit_cast<std::uint64_t>(want.TrialPctCorr));
  }
}

}  // namespace
}  // namespace velmor
