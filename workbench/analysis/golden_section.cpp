#include "workbench/analysis/golden_section.h"

#include <cmath>

#include "workbench/analysis/even_step.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor {
namespace {

constexpr int kMaxPasses = 200;
constexpr int kScanSteps = 100;

// The search interval around a sample t, two scan steps either side and
// kept within [a, b].
void Around(double t, double h, double a, double b, double& lo, double& hi) {
  lo = t - 2.0 * h;
  hi = t + 2.0 * h;
  if (hi > b) hi = b;
  if (hi < lo) lo = hi;
  if (lo < a) lo = a;
  if (hi < lo) hi = lo;
}

}  // namespace

void GoldenSection(const ActiveEquation& active, EvaluationFlags& flags, int row, bool find_minimum,
                   double a, double b, double& x) {
  const double s = find_minimum ? 1.0 : -1.0;
  auto F = [&](double t) { return s * EvaluateActive(active, flags, row, t); };
  const double r = (3.0 - std::sqrt(5.0)) / 2.0;

  double x1 = r * b + (1.0 - r) * a;
  double x2 = (1.0 - r) * b + r * a;
  double fa = F(a);
  double fb = F(b);
  double f1 = F(x1);
  double f2 = F(x2);
  int n = 0;
  do {
    ++n;
    if (f1 > f2) {
      a = x1;
      fa = f1;
      x1 = x2;
      f1 = f2;
      x2 = (1.0 - r) * b + r * a;
      f2 = F(x2);
    }
    if (f1 < f2) {
      b = x2;
      fb = f2;
      x2 = x1;
      f2 = f1;
      x1 = r * b + (1.0 - r) * a;
      f1 = F(x1);
    }
    // Equal inner values narrow the interval to them, unless the two inner
    // points have met: the search is done then, and the ends stay
    // candidates, so an extreme at an end is found there exactly.
    if (f1 == f2 && x1 != x2) {
      a = x1;
      b = x2;
      fa = f1;
      fb = f2;
      x1 = r * b + (1.0 - r) * a;
      f1 = F(x1);
      x2 = (1.0 - r) * b + r * a;
      f2 = F(x2);
    }
  } while (!(a == b || x1 == x2 || x2 == b || n >= kMaxPasses));

  x = x1;
  double best = f1;
  if (f2 < best) {
    x = x2;
    best = f2;
  }
  if (fa < best) {
    x = a;
    best = fa;
  }
  if (fb < best) x = b;
}

void FindMinMax(const ActiveEquation& active, EvaluationFlags& flags, int row, double a, double b,
                double& x_min, double& x_max) {
  const auto value = [&](double t) { return EvaluateActive(active, flags, row, t); };
  const double h = EvenStep(a, b, kScanSteps);
  double t = a;
  double t_min = a;
  double t_max = a;
  double f_min = value(a);
  double f_max = f_min;
  for (int i = 1; i <= kScanSteps; ++i) {
    t = i == kScanSteps ? b : t + h;
    const double f = value(t);
    if (f > f_max) {
      f_max = f;
      t_max = t;
    }
    if (f < f_min) {
      f_min = f;
      t_min = t;
    }
  }
  double lo = 0.0;
  double hi = 0.0;
  Around(t_min, h, a, b, lo, hi);
  GoldenSection(active, flags, row, true, lo, hi, x_min);
  Around(t_max, h, a, b, lo, hi);
  GoldenSection(active, flags, row, false, lo, hi, x_max);
}

}  // namespace velmor
