#pragma once
// The root search of the ROOT SOLVING screen: a scan of 100 equal steps that
// brackets up to 10 sign changes of f(x) - Y, and bisection of a bracket.

#include <array>

namespace velmor {

struct Workbench;

constexpr int kMaxRoots = 10;
constexpr int kRootScanSteps = 100;

// The brackets of the last scan: RootX[1..RootCount] are the right ends of
// the steps in which the residual changed sign, in scan order; each bracket
// is [RootX[k] - RootScanStep, RootX[k]].
struct RootTable {
  std::array<double, kMaxRoots + 1> RootX{};
  int RootCount = 0;
  double RootScanStep = 0.0;
};

// With `scan` set: scans [a, b] for sign changes of f(x) - y, fills `table`
// and `count` (more than 10 show a warning box and keep 10, the tenth
// holding the last one found), then refines the first bracket. With `scan`
// clear: refines the bracket [a, b] and leaves `count` alone. The refined
// point goes to `root`; without a sign change it closes in on one end.
void FindRoots(Workbench& wb, RootTable& table, bool scan, double y, double a, double b,
               double& root, int& count);

}  // namespace velmor
