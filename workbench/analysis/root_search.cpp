/*
 * Finds where the active equation takes the value y by working on the residual f(x) - y.
 * ScanForRoots records the steps whose ends differ in sign, and BisectRoot narrows one such step
 * to a point; the caller carries the bracket from one to the other.
 */
#include "workbench/analysis/root_search.h"

#include <utility>

#include "workbench/analysis/even_step.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/numeric/guarded.h"
#include "workbench/state/evaluation_flags.h"

namespace velmor {
namespace {

constexpr int kBisections = 99;

}  // namespace

RootScan ScanForRoots(const ActiveEquation& active, EvaluationFlags& flags, int row, double y,
                      double a, double b) {
  const auto residual = [&](double x) { return EvaluateActive(active, flags, row, x) - y; };
  RootScan scan;
  RootTable& table = scan.table;
  double x = a;
  double g = residual(x);
  int count = 0;
  const double h = EvenStep(a, b, kRootScanSteps);
  table.RootScanStep = h;
  for (int i = 1; i <= kRootScanSteps; ++i) {
    const double next_x = x + h;
    const double next_g = residual(next_x);
    // The product is at most 0 when the ends differ in sign or one of them is 0: residuals 2 and
    // -3 give -6.
    if (GuardedMultiply(g, next_g, flags.MathErrorFlag) <= 0.0) {
      ++count;
      if (count > kMaxRoots) {
        count = kMaxRoots;
        scan.too_many = true;
      }
      table.RootX[static_cast<std::size_t>(count)] = next_x;
    }
    x = next_x;
    g = next_g;
  }
  table.RootCount = count;
  return scan;
}

double BisectRoot(const ActiveEquation& active, EvaluationFlags& flags, int row, double y, double a,
                  double b) {
  const auto residual = [&](double x) { return EvaluateActive(active, flags, row, x) - y; };
  // `a` becomes the end of the smaller residual.
  double ga = residual(a);
  double gb = residual(b);
  // Ordering by residual, not by x, lets one rule serve rising and falling curves. Residuals 2 at
  // x = 1 and -3 at x = 2 swap to a = 2 and b = 1, and a positive midpoint residual then moves b.
  if (ga > gb) {
    std::swap(a, b);
    std::swap(ga, gb);
  }
  double m = a;
  for (int i = 0; i < kBisections; ++i) {
    m = Midpoint(a, b);
    const double gm = residual(m);
    if (gm == 0.0) break;
    if (gm > 0.0) {
      b = m;
    } else {
      a = m;
    }
  }
  return m;
}

}  // namespace velmor
