#pragma once
// The best 60 equations of an exhaustive search, or of a part of one, each
// with the place of its fit in the enumeration, so that tables of separate
// parts merge into exactly the table of one whole run: ranked best first by
// the error criterion, equally good fits in the order in which one run
// would have fitted them.

#include <cstdint>
#include <span>

#include "workbench/fitting/rank_criterion.h"
#include "workbench/state/candidate_table.h"

namespace velmor {

struct FitResults;

struct SearchCandidate {
  CandidateRow Row;
  // The trial's enumeration index, and 0 for its total-error fit or 1 for
  // the percent-error fit that follows it under percent error.
  std::int64_t Index = 0;
  int Pass = 0;
  // The row's key by the table's criterion (rank_criterion.h), when that is
  // not the workbench's order.
  double Key = 0.0;
};

struct SearchTable {
  bool PercentError = false;  // the ranking key: PctCorr, else StdDev
  // Ranked by the rows' keys instead, lower first, when not kStdDev.
  RankCriterion Rank = RankCriterion::kStdDev;
  int Count = 0;
  std::array<SearchCandidate, kCandidateRows + 1> Rows{};  // 1..Count
};

// Ranks a fitted trial into the table by the rule of the candidate table:
// after every row at least as good, before the first worse one, the 61st
// row dropped. Returns true when it went to place 1.
// The key is the row's by the table's criterion (unused for kStdDev).
bool InsertSearchCandidate(SearchTable& table, const TrialEquation& trial, std::int64_t index,
                           int pass, double key = 0.0);

// a ranks before b in one whole run.
bool RanksBefore(const SearchCandidate& a, const SearchCandidate& b, bool percent_error,
                 RankCriterion rank = RankCriterion::kStdDev);

// The table of one run over all the parts' trials. The parts must cover
// disjoint trials and share the criteria (those of the first part).
SearchTable MergeSearchTables(std::span<const SearchTable> parts);

// The candidate table of the fits := the table's rows.
void StoreSearchTable(FitResults& fits, const SearchTable& table);

}  // namespace velmor
