#pragma once
// The golden-section search for the extreme of the active equation over an
// interval, and the minimum and maximum over a range built on it.

namespace velmor {

struct Workbench;

// The x in [a, b] at which the active equation is smallest (find_minimum)
// or largest. The interval shrinks by the golden ratio for at most 200
// passes; the ends themselves are candidates too, so an extreme at an end
// is reported at that end exactly.
void GoldenSection(Workbench& wb, bool find_minimum, double a, double b, double& x);

// The smallest and the largest value over [a, b]: a scan of 100 steps picks
// the best samples and a golden-section search within two steps of each
// refines them.
void FindMinMax(Workbench& wb, double a, double b, double& x_min, double& x_max);

}  // namespace velmor
