#pragma once
// The X range the root and minimum/maximum screens start from.

namespace velmor {

struct DataTable;
struct EquationState;
struct EvaluationFlags;
struct PlotSettings;
struct WorkData;

// The range of the data when there are data (the working data are built
// afresh from the table and the equation's transposes), otherwise the
// plot's user X range.
void SearchRange(const DataTable& table, const EquationState& equation, const PlotSettings& plot,
                 WorkData& work, EvaluationFlags& flags, double& lower, double& upper);

}  // namespace velmor
