#pragma once
// The root search of the ROOT SOLVING screen without the screen: a scan of
// 100 equal steps that brackets up to 10 sign changes of f(x) - Y, where f
// is the active equation, and bisection of a bracket.

#include <array>

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct EvaluationFlags;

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

// What a scan found: the brackets, and whether there were more than 10
// (the table then keeps 10, the tenth holding the last one found).
struct RootScan {
  RootTable table;
  bool too_many = false;
};

// f is the active equation (candidate row `row` of a linear combination).
// Scans [a, b] (from a towards b) for sign changes of f(x) - y. A residual
// of exactly 0 at a scan point counts for both steps that meet there.
RootScan ScanForRoots(const ActiveEquation& active, EvaluationFlags& flags, int row, double y,
                      double a, double b);

// Refines the bracket [a, b] of f(x) - y by 99 bisections (fewer when a
// midpoint is a root); without a sign change it closes in on the end of
// the smaller residual.
double BisectRoot(const ActiveEquation& active, EvaluationFlags& flags, int row, double y, double a,
                  double b);

}  // namespace velmor
