#pragma once
// One trial of the exhaustive search by the per-trial fit: the cursor's
// equation becomes the trial equation and FitTrial ranks it into the
// workbench's candidate table, under percent error twice (total error
// first, then percent error).

#include <functional>

namespace velmor {

struct DataTable;
struct EquationState;
struct FitResults;
struct TrialEquation;
struct WorkData;
struct SearchPlan;
struct SearchCursor;

// The trial equation := the cursor's equation (resolved codes).
void LoadSearchTrial(TrialEquation& trial, const SearchPlan& plan, const SearchCursor& cursor);

// Fits the cursor's equation into the fits (FitTrial); `on_new_best` runs
// after each fit that went to place 1 of the candidate table.
void FitSearchTrial(const DataTable& data, const WorkData& work, const EquationState& equation,
                    FitResults& fits, bool& math_error, const SearchPlan& plan,
                    const SearchCursor& cursor, const std::function<void()>& on_new_best);

}  // namespace velmor
