#pragma once
// The exhaustive search without a screen, whole or in parts: for scripts
// that split one search into several runs (on other machines, or at other
// times) and merge their tables afterwards. Part k of n is a contiguous
// range of the enumeration order (see search_cursor.h): the trials with
// enumeration indices floor(T (k - 1) / n) .. floor(T k / n) - 1, where T is
// the number of equations of the search, so the parts 1..n together cover
// every trial once. MergeSearchTables (search_table.h) of the tables of
// parts 1..n gives, row for row and bit for bit, the table of the whole
// search, and the table of any part does not depend on the thread count.

#include <cstdint>

#include "workbench/fitting/search_plan.h"
#include "workbench/fitting/search_table.h"

namespace velmor {

struct DataTable;
struct EquationState;
struct SearchDefinition;
struct TrialEquation;
struct WorkData;

// The first index of part `part` of `parts` over `total` trials; part
// parts + 1 gives total.
std::int64_t SliceStart(std::int64_t total, int part, int parts);

// Runs part `part` (1..parts) of the search that the search definition and
// the equation's FitCriteria describe over the working data set, which the
// caller has built (PrepareWorkData); the data table says whether there are
// data and the trial gives the figures a fit with too few points keeps
// (SearchColumns). Functions and transforms that fail on
// the data are left out as the search screen leaves them out; term counts
// above the number of usable terms have no trials. threads < 1 means every
// core. Nothing is shown and nothing is changed.
// rank: the criterion the table is ranked by (rank_criterion.h), in the
// data's Y and, under percent error, of relative residuals.
SearchTable SearchSlice(const DataTable& data, const WorkData& work, const EquationState& equation,
                        const TrialEquation& trial, const SearchDefinition& definition, int part,
                        int parts, int threads, RankCriterion rank = RankCriterion::kStdDev);

// The plan the search would run (for the number of trials, the usable
// functions and transforms).
SearchPlan PlanSearch(const WorkData& work, const SearchDefinition& definition);

}  // namespace velmor
