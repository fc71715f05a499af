#pragma once
// One weighted least-squares fit of the trial equation.

#include "workbench/fitting/fit_criterion.h"

namespace velmor {

struct DataTable;
struct EquationState;
struct FitResults;
class TermColumns;
struct WorkData;

// Fits the trial equation (resolved codes in the fits' Trial) to the
// working data set, computes its quality figures and ranks it into the
// candidate table by the equation's FitCriteria, unless any operation of
// the fit raised math_error (cleared first): a zero pivot, an overflow, a
// division by zero or a logarithm of a non-positive value drops the trial
// silently. The data table tells only whether there are data (NoData).
// With `columns` (of the working data set), the terms' and the Y
// transform's values are read from them: the same fit, formed faster.
void FitTrial(const DataTable& data, const WorkData& work, const EquationState& equation,
              FitResults& fits, bool& math_error, FitCriterion criterion,
              TermColumns* columns = nullptr);

}  // namespace velmor
