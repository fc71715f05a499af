#pragma once
// The working data set: every data row run through the X and Y transposes,
// with its weight, and the ranges of the result. Rebuilt by each task that
// uses the data, so it always reflects the current data and transposes.

#include "workbench/state/data_table.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/work_data.h"

namespace velmor {

// Rebuilds WorkX, WorkY, WorkW, WorkCount and the ranges from the DataSet
// through the equation's transposes, with work columns as long as the
// table's. When the weights sum to 0 or less every WorkW becomes 1.0.
void PrepareWorkData(const DataTable& table, const EquationState& equation, WorkData& work,
                     EvaluationFlags& flags);

// Stable insertion sort of the working points by ascending WorkX.
void SortWorkData(WorkData& work);

// The X and Y transposes of DataSet row i (independent and dependent
// column), for the spreadsheet's transposed columns.
double TransposedX(const DataTable& table, const EquationState& equation, EvaluationFlags& flags,
                   int i);
double TransposedY(const DataTable& table, const EquationState& equation, EvaluationFlags& flags,
                   int i);

}  // namespace velmor
