#pragma once
// How well an equation describes the working data set: the weighted
// standard deviation, the correlation coefficient and the percent-error
// correlation coefficient, in the data's own scale.

#include "workbench/fitting/evaluate_active.h"

namespace velmor {

struct DataTable;
struct EvaluationFlags;
class TermColumns;
struct TrialEquation;
struct WorkData;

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
// With `columns` (of the working data set) the terms' values are read from
// them, with the same results and flags.
void TrialStatistics(const DataTable& data, const WorkData& work, TrialEquation& trial,
                     bool& math_error, TermColumns* columns = nullptr);

// The same figures, into the same variables of `trial`, for candidate row
// `row` of the active equation (or the user equation or spline) against its
// working data set, each fitted value coming from EvaluateActive.
void ActiveEquationStatistics(const DataTable& data, const ActiveEquation& active,
                              TrialEquation& trial, EvaluationFlags& flags, int row);

}  // namespace velmor
