#pragma once
// The golden-section search for the extreme of the active equation over an
// interval, and the minimum and maximum over a range built on it.

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct EvaluationFlags;

// The x in [a, b] at which the active equation (candidate row `row` of a
// linear combination) is smallest (find_minimum) or largest. The interval shrinks by the golden
// ratio for at most 200 passes; the ends themselves are candidates too, so an extreme at an end is
// reported at that end exactly.
void GoldenSection(const ActiveEquation& active, EvaluationFlags& flags, int row, bool find_minimum,
                   double a, double b, double& x);

// The smallest and the largest value over [a, b]: a scan of 100 steps picks
// the best samples and a golden-section search within two steps of each
// refines them.
void FindMinMax(const ActiveEquation& active, EvaluationFlags& flags, int row, double a, double b,
                double& x_min, double& x_max);

}  // namespace velmor
