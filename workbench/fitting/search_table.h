#pragma once
// The best 60 equations of an exhaustive search, or of a part of one, each
// with the place of its fit in the enumeration, so that tables of separate
// parts merge into exactly the table of one whole run: ranked best first by
// the error criterion, equally good fits in the order in which one run
// would have fitted them.

#include <array>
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

// A table being filled, row after row as InsertSearchCandidate ranks them,
// into exactly the table that gives: each row stays where it was first
// written, and a list of places says which row is which, so that a fit
// entering near the top moves one byte a row below it, not the rows.
class RankedRows {
 public:
  RankedRows(bool percent_error, RankCriterion rank) : percent_error_(percent_error), rank_(rank) {}
  int Count() const { return count_; }
  bool Full() const { return count_ == kCandidateRows; }
  // The row at place 1 .. Count().
  const SearchCandidate& Row(int place) const { return rows_[order_[place]]; }
  // InsertSearchCandidate.
  bool Insert(const TrialEquation& trial, std::int64_t index, int pass, double key = 0.0);
  // The rows in their order.
  SearchTable Table() const;
  // Rows inserted in the order of the run rank as MergeSearchTables would
  // rank them: by a figure never NaN, equal ones in the order inserted.
  bool InRunOrder() const { return rank_ == RankCriterion::kStdDev && !unordered_; }

 private:
  bool percent_error_;
  RankCriterion rank_;
  int count_ = 0;
  bool unordered_ = false;  // a NaN figure entered: rows are found one by one
  std::array<std::uint8_t, kCandidateRows + 1> order_{};  // [place]: the row there
  std::array<SearchCandidate, kCandidateRows + 1> rows_;  // 1..60
};

// a ranks before b in one whole run.
bool RanksBefore(const SearchCandidate& a, const SearchCandidate& b, bool percent_error,
                 RankCriterion rank = RankCriterion::kStdDev);

// The table of one run over all the parts' trials. The parts must cover
// disjoint trials and share the criteria (those of the first part).
SearchTable MergeSearchTables(std::span<const SearchTable> parts);

// The candidate table of the fits := the table's rows.
void StoreSearchTable(FitResults& fits, const SearchTable& table);

}  // namespace velmor
