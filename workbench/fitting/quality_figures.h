#pragma once
// How well an equation describes the working data set: the weighted
// standard deviation, the correlation coefficient and the percent-error
// correlation coefficient, in the data's own scale.

namespace velmor {

struct Workbench;

// The figures of the trial equation with its solved coefficients, into
// TrialStdDev, TrialCorrCoeff and TrialPctCorr. Without data, or with one
// point, TrialStdDev is 0 and the two coefficients keep their values.
void TrialStatistics(Workbench& wb);

// The same figures, into the same variables, for candidate row `row` of the
// active equation (or the user equation or spline), each fitted value
// coming from EvaluateActive.
void ActiveEquationStatistics(Workbench& wb, int row);

}  // namespace velmor
