#pragma once
// How well an equation describes the working data set: the weighted
// standard deviation, the correlation coefficient and the percent-error
// correlation coefficient, in the data's own scale.

namespace velmor {

struct DataTable;
struct TrialEquation;
struct WorkData;
struct Workbench;

// The working points the figures are measured against: y, w at 1..count.
struct FigurePoints {
  const double* y;
  const double* w;
  int count;
  double abs_min_nonzero;  // the smallest non-zero |y|
};

// The figures from the fitted value of each point (fitted[1..count]) into
// TrialStdDev, TrialCorrCoeff and TrialPctCorr of `figures`. Guarded.
void FittedFigures(const FigurePoints& points, const double* fitted, TrialEquation& figures,
                   bool& math_error);

// The figures of the trial equation with its solved coefficients against
// the working data set, into the trial's TrialStdDev, TrialCorrCoeff and
// TrialPctCorr. Without data (the table's NoData), or with one point,
// TrialStdDev is 0 and the two coefficients keep their values.
void TrialStatistics(const DataTable& data, const WorkData& work, TrialEquation& trial,
                     bool& math_error);

// The same figures, into the same variables, for candidate row `row` of the
// active equation (or the user equation or spline), each fitted value
// coming from EvaluateActive (which runs the evaluator on the Workbench).
void ActiveEquationStatistics(Workbench& wb, int row);

}  // namespace velmor
