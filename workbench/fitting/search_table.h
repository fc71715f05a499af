#pragma once
// The best 60 equations of an exhaustive search, or of a part of one, each
// with the place of its fit in the enumeration, so that tables of separate
// parts merge into exactly the table of one whole run: ranked best first by
// the error criterion, equally good fits in the order in which one run
// would have fitted them.

#include <cstdint>
#include <span>

#include "workbench/state/candidate_table.h"

namespace velmor {

struct Workbench;

struct SearchCandidate {
  CandidateRow Row;
  // The trial's enumeration index, and 0 for its total-error fit or 1 for
  // the percent-error fit that follows it under percent error.
  std::int64_t Index = 0;
  int Pass = 0;
};

struct SearchTable {
  bool PercentError = false;  // the ranking key: PctCorr, else StdDev
  int Count = 0;
  std::array<SearchCandidate, kCandidateRows + 1> Rows{};  // 1..Count
};

// Ranks a fitted trial into the table by the rule of the candidate table:
// after every row at least as good, before the first worse one, the 61st
// row dropped. Returns true when it went to place 1.
bool InsertSearchCandidate(SearchTable& table, const TrialEquation& trial, std::int64_t index,
                           int pass);

// a ranks before b in one whole run.
bool RanksBefore(const SearchCandidate& a, const SearchCandidate& b, bool percent_error);

// The table of one run over all the parts' trials. The parts must cover
// disjoint trials and share the criterion (that of the first part).
SearchTable MergeSearchTables(std::span<const SearchTable> parts);

// The workbench's candidate table := the table's rows.
void StoreSearchTable(Workbench& wb, const SearchTable& table);

}  // namespace velmor
