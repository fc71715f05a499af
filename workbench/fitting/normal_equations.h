#pragma once
// The normal equations of the weighted least-squares fit of the trial
// equation to the working data set.

#include "workbench/fitting/fit_criterion.h"

namespace velmor {

class TermColumns;
struct TrialEquation;
struct WorkData;

// The trial's NormalMatrix[p][r] := sum of w * phi_p * phi_r and
// TrialCoef[p] := sum of w * phi_p * Yt(y) over the working points, where
// phi_i is term i at x and Yt the forward Y transform. Under percent error
// each point's phi_p is divided twice by Z, the transformed y (the
// transformed smallest non-zero |y| when y is 0). Guarded; illegal values
// raise math_error.
// With `columns` (of the working data set) the values of the terms and of
// the Y transform are read from them, with the same results and flags.
void BuildNormalEquations(const WorkData& work, TrialEquation& trial, bool& math_error,
                          FitCriterion criterion, TermColumns* columns = nullptr);

// Gauss-Jordan elimination in row order without pivot search, in place:
// TrialCoef[1..n] becomes the coefficients. An exactly zero pivot clears
// PivotOk, raises the flag and stops.
void SolveNormalEquations(TrialEquation& trial, bool& math_error);

}  // namespace velmor
