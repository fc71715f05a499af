#include "workbench/fitting/multi_start.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velmor {
namespace {

// The j-th element (j >= 1) of the van der Corput sequence in base b.
double Halton(int j, int b) {
  double f = 1.0;
  double r = 0.0;
  for (int i = j; i > 0; i /= b) {
    f /= b;
    r += f * (i % b);
  }
  return r;
}

constexpr std::array<int, 3 * kMaxGradient> kPrimes{2,  3,  5,  7,  11, 13,  17,  19,  23,  29,
                                                    31, 37, 41, 43, 47, 53,  59,  61,  67,  71,
                                                    73, 79, 83, 89, 97, 101, 103, 107, 109, 113};

// What the spread's values are drawn from: the decades of 1, of the largest
// |x| and |y| and of their reciprocals (one decade wider on each side), for
// scales and rates; the range of X, for positions such as a peak's centre;
// and the range of Y, for levels and amplitudes.
struct SpreadRanges {
  double low = 0.0, high = 0.0;  // decades
  double x_low = 0.0, x_high = 1.0;
  double y_low = 0.0, y_high = 1.0;
};

SpreadRanges Ranges(const CurvePoints& points) {
  SpreadRanges r;
  double x = 0.0;
  double y = 0.0;
  bool any = false;
  for (std::size_t i = 0; i < points.x.size() && i < points.y.size(); ++i) {
    if (i < points.w.size() && !(points.w[i] > 0.0)) continue;
    const double px = points.x[i];
    const double py = points.y[i];
    if (!std::isfinite(px) || !std::isfinite(py)) continue;
    if (!any) {
      r.x_low = r.x_high = px;
      r.y_low = r.y_high = py;
      any = true;
    }
    r.x_low = std::min(r.x_low, px);
    r.x_high = std::max(r.x_high, px);
    r.y_low = std::min(r.y_low, py);
    r.y_high = std::max(r.y_high, py);
    x = std::max(x, std::fabs(px));
    y = std::max(y, std::fabs(py));
  }
  for (double s : {x, y}) {
    if (!(s > 0.0)) continue;
    const double d = std::log10(s);
    r.low = std::min({r.low, d, -d});
    r.high = std::max({r.high, d, -d});
  }
  r.low = std::max(r.low - 1.0, -12.0);
  r.high = std::min(r.high + 1.0, 12.0);
  return r;
}

// The j-th point of the spread: each fitted constant is, by a Halton
// coordinate of its own, a magnitude of the decades (a quarter of them
// negative), a place in the range of X, or a value in the range of Y.
FittedEquation SpreadPoint(const FittedEquation& base, int j, const SpreadRanges& r) {
  FittedEquation e = base;
  for (int k = 0; k < kMaxGradient; ++k) {
    const int i = e.plan.index[static_cast<std::size_t>(k)];
    if (i < 0) continue;
    const double u = Halton(j, kPrimes[static_cast<std::size_t>(i)]);
    const double s = Halton(j, kPrimes[static_cast<std::size_t>(i + kMaxGradient)]);
    const double kind = Halton(j, kPrimes[static_cast<std::size_t>(i + 2 * kMaxGradient)]);
    double value = 0.0;
    if (kind < 0.5) {
      const double magnitude = std::pow(10.0, r.low + u * (r.high - r.low));
      value = s < 0.25 ? -magnitude : magnitude;
    } else if (kind < 0.75) {
      value = r.x_low + u * (r.x_high - r.x_low);
    } else {
      value = r.y_low + u * (r.y_high - r.y_low);
    }
    e.constants[static_cast<std::size_t>(k)] = value;
  }
  return e;
}

std::string ConstantsText(const FittedEquation& e) {
  std::string text;
  for (int k = 0; k < kMaxGradient; ++k) {
    if (e.plan.index[static_cast<std::size_t>(k)] < 0) continue;
    char item[48];
    std::snprintf(item, sizeof item, "%sC%d=%.6g", text.empty() ? "" : ", ", k,
                  e.constants[static_cast<std::size_t>(k)]);
    text += item;
  }
  return text;
}

// a is better than b: converged before not, then the smaller S; an S
// smaller only by rounding does not displace the earlier fit.
bool Better(const NonlinearFit& a, const NonlinearFit& b) {
  if (a.converged != b.converged) return a.converged;
  return a.sse < b.sse * (1.0 - 1e-10);
}

}  // namespace

StartedFit FitWithStarts(const FittedEquation& equation, bool given_start,
                         const CurvePoints& points, const NonlinearFitOptions& options) {
  StartedFit best;
  best.fit = FitNonlinear(equation, points, options);
  best.from_given = true;
  best.start = given_start ? "the given start (" + ConstantsText(equation) + ")"
                           : "the default start (" + ConstantsText(equation) + ")";
  if (given_start && best.fit.converged) return best;
  const std::string given_failed =
      given_start ? "; from the given start the fit did not converge: " + best.fit.reason : "";

  // Short fits from every point of the spread.
  const SpreadRanges ranges = Ranges(points);
  NonlinearFitOptions quick = options;
  quick.max_iterations = 40;
  quick.function_tolerance = 1e-10;
  quick.parameter_tolerance = 1e-10;
  struct Tried {
    NonlinearFit fit;
    int number;
    FittedEquation start;
  };
  std::vector<Tried> tried;
  for (int j = 1; j <= kSpreadStarts; ++j) {
    const FittedEquation start = SpreadPoint(equation, j, ranges);
    NonlinearFit f = FitNonlinear(start, points, quick);
    if (!std::isfinite(f.sse)) continue;
    tried.push_back({std::move(f), j, start});
  }
  std::stable_sort(tried.begin(), tried.end(),
                   [](const Tried& a, const Tried& b) { return a.fit.sse < b.fit.sse; });
  // Full fits from the ends of the best few.
  const std::size_t finish = std::min<std::size_t>(tried.size(), 4);
  for (std::size_t t = 0; t < finish; ++t) {
    NonlinearFit f = FitNonlinear(tried[t].fit.equation, points, options);
    if (!Better(f, best.fit)) continue;
    best.fit = std::move(f);
    best.from_given = false;
    best.start = "start " + std::to_string(tried[t].number) + " of " +
                 std::to_string(kSpreadStarts) + " of the multi-start (" +
                 ConstantsText(tried[t].start) + ")" + given_failed;
  }
  return best;
}

}  // namespace velmor
