#pragma once
// One weighted least-squares fit of the trial equation.

#include "workbench/fitting/fit_criterion.h"

namespace velmor {

struct Workbench;

// Fits the trial equation (resolved codes in the Workbench's Trial) to the
// working data set, computes its quality figures and ranks it into the
// candidate table, unless any operation of the fit raised MathErrorFlag
// (cleared first): a zero pivot, an overflow, a division by zero or a
// logarithm of a non-positive value drops the trial silently.
void FitTrial(Workbench& wb, FitCriterion criterion);

}  // namespace velmor
