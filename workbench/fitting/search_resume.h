#pragma once
// A part of an exhaustive search that can be stopped anywhere and taken up
// again: the part's trials run in consecutive stretches, and after each the
// place reached (the enumeration index of the next trial) and the table of
// every trial before it are handed to the caller, who keeps them. Run again
// from such a point, the part ends with the table, row for row and bit for
// bit, that one uninterrupted run gives: the tables of disjoint stretches
// merge exactly (search_table.h).

#include <chrono>
#include <cstdint>
#include <functional>

#include "workbench/fitting/search_table.h"

namespace velmor {

struct DataTable;
struct EquationState;
struct SearchDefinition;
struct TrialEquation;
struct WorkData;

// Where a part stands: every trial from the part's first to next - 1 has
// been fitted into table.
struct SearchPoint {
  std::int64_t next = 0;
  SearchTable table;
};

// The enumeration indices of part `part` of `parts`: begin .. end - 1.
struct SliceRange {
  std::int64_t begin = 0;
  std::int64_t end = 0;
};
SliceRange RangeOfSlice(const WorkData& work, const SearchDefinition& definition, int part,
                        int parts);

// Runs the part from `from` (its next within the part's range, its table
// that of the trials before it) to its end, as SearchSlice does, with
// `threads` workers. Each stretch is sized from the rate so far to take
// about `every`; after each one, and at the end, saved(point) is called.
// Returns the part's table.
SearchTable ResumeSearchSlice(const DataTable& data, const WorkData& work,
                              const EquationState& equation, const TrialEquation& trial,
                              const SearchDefinition& definition, int part, int parts, int threads,
                              const SearchPoint& from, std::chrono::duration<double> every,
                              const std::function<void(const SearchPoint&)>& saved,
                              RankCriterion rank = RankCriterion::kStdDev);

}  // namespace velmor
