#include "workbench/analysis/root_scan.h"

#include <utility>

#include "workbench/analysis/even_step.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/numeric/guarded.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kBisections = 99;

double Residual(Workbench& wb, double y, double x) {
  return EvaluateActive(wb, wb.EquationPointer[1], x) - y;
}

void TooManyRoots(Workbench& wb) {
  auto& ui = wb.ui;
  ui.ReverseColours();
  ui.FullScreen();
  ui.Screen().GotoXY(20, 15);
  ui.FillMenu("WARNING", {"More than 10 roots found", "     Only 10 saved"});
  ui.DrawMenuBox(kFrameDouble);
  ui.NormalColours();
  ui.Beep();
  ui.HitKeyToContinue();
}

}  // namespace

void FindRoots(Workbench& wb, RootTable& table, bool scan, double y, double a, double b,
               double& root, int& count) {
  if (scan) {
    double x = a;
    double g = Residual(wb, y, x);
    count = 0;
    const double h = EvenStep(a, b, kRootScanSteps);
    table.RootScanStep = h;
    bool too_many = false;
    for (int i = 1; i <= kRootScanSteps; ++i) {
      const double next_x = x + h;
      const double next_g = Residual(wb, y, next_x);
      // A residual of exactly 0 at a scan point counts for both steps that
      // meet there.
      if (GuardedMultiply(g, next_g, wb.MathErrorFlag) <= 0.0) {
        ++count;
        if (count > kMaxRoots) {
          count = kMaxRoots;
          too_many = true;
        }
        table.RootX[count] = next_x;
      }
      x = next_x;
      g = next_g;
    }
    table.RootCount = count;
    if (count > 0) {
      b = table.RootX[1];
      a = b - h;
    }
    if (too_many) TooManyRoots(wb);
  }

  // Bisection with `a` as the end of the smaller residual.
  double ga = Residual(wb, y, a);
  double gb = Residual(wb, y, b);
  if (ga > gb) {
    std::swap(a, b);
    std::swap(ga, gb);
  }
  double m = a;
  for (int i = 0; i < kBisections; ++i) {
    m = Midpoint(a, b);
    const double gm = Residual(wb, y, m);
    if (gm == 0.0) break;
    if (gm > 0.0) {
      b = m;
    } else {
      a = m;
    }
  }
  root = m;
}

}  // namespace velmor
