#pragma once
// The report of a least-squares fit of the user equation: the workbench's
// figures, the added statistics in the weighted criterion the fit
// minimised, each constant's standard error and 95 % interval (Student's t
// with n - p degrees of freedom), the correlation matrix, the derived
// quantities, the start that won and whether the fit converged.

#include <vector>

#include "workbench/cli/batch_nonlinear_fit.h"
#include "workbench/cli/fit_report.h"

namespace velmor::cli {

// The fit's constants must be the workbench's (RunLeastSquaresFit).
void AddLeastSquaresFit(Workbench& wb, FitReport& report, const StartedFit& started,
                        const std::vector<DerivedValue>& derived, bool absolute_sigma);

}  // namespace velmor::cli
