/*
 * Keeps ranked lists of candidates, filled either by shifting whole rows (InsertSearchCandidate)
 * or by shifting places only (RankedRows), and merges finished tables. Both ways of inserting put
 * a fit after its equals, so they agree with the merge only when fits arrive in enumeration order.
 * The merge itself goes by the stored index and pass instead.
 */
#include "workbench/fitting/search_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "workbench/fitting/rank_candidate.h"
#include "workbench/state/fit_results.h"

namespace velmor {

namespace {

// a is strictly better than b by the criterion.
bool Better(const SearchCandidate& a, const SearchCandidate& b, bool percent_error,
            RankCriterion rank) {
  if (rank == RankCriterion::kStdDev) return FitsBetter(a.Row, b.Row, percent_error);
  return a.Key < b.Key;
}

}  // namespace

bool RanksBefore(const SearchCandidate& a, const SearchCandidate& b, bool percent_error,
                 RankCriterion rank) {
  // Neither being better means a tie, which the earlier trial wins: of equal fits at indices 40
  // and 7, the one at 7 comes first.
  if (Better(a, b, percent_error, rank)) return true;
  if (Better(b, a, percent_error, rank)) return false;
  return a.Index != b.Index ? a.Index < b.Index : a.Pass < b.Pass;
}

namespace {

SearchCandidate CandidateOf(const TrialEquation& t, std::int64_t index, int pass, double key) {
  SearchCandidate c;
  c.Key = key;
  c.Row = CandidateOfTrial(t);
  c.Row.PercentError = pass == 1;
  c.Index = index;
  c.Pass = pass;
  return c;
}

}  // namespace

bool InsertSearchCandidate(SearchTable& table, const TrialEquation& t, std::int64_t index, int pass,
                           double key) {
  const SearchCandidate c = CandidateOf(t, index, pass, key);
  int place = table.Count + 1;
  // With StdDev rows 0.1, 0.3 and 0.5, a new 0.3 beats only the third, so it takes place 3, behind
  // its equal.
  for (int b = table.Count; b >= 1; --b)
    if (Better(c, table.Rows[b], table.PercentError, table.Rank)) place = b;
  if (place > kCandidateRows) return false;
  table.Count = std::min(table.Count + 1, kCandidateRows);
  // Works from the bottom up so that each row is copied before it is overwritten; in a full table
  // the last row is lost here.
  for (int r = table.Count; r > place; --r) table.Rows[r] = table.Rows[r - 1];
  table.Rows[place] = c;
  return place == 1;
}

bool RankedRows::Insert(const TrialEquation& t, std::int64_t index, int pass, double key) {
  // The place is found by the figures alone, the row built only to enter.
  SearchCandidate probe;
  // Better sees only these two figures and the key, so anything else the ranking came to use would
  // have to be set here too.
  probe.Row.StdDev = t.TrialStdDev;
  probe.Row.PctCorr = t.TrialPctCorr;
  probe.Key = key;
  int place = count_ + 1;
  if (rank_ == RankCriterion::kStdDev && !unordered_) {
    // Rows ranked by a figure that is never NaN: the rows the fit is
    // better than are the last ones, and the first of them is found by
    // halving.
    int low = 1;
    // With rows 0.1, 0.2, 0.4 and 0.5, a new 0.3 beats row 3 (place becomes 3) but not row 2 (low
    // becomes 3), and the search ends at place 3.
    while (low < place) {
      const int middle = (low + place) / 2;
      if (Better(probe, Row(middle), percent_error_, rank_))
        place = middle;
      else
        low = middle + 1;
    }
  } else {
    for (int b = count_; b >= 1; --b)
      if (Better(probe, Row(b), percent_error_, rank_)) place = b;
  }
  if (place > kCandidateRows) return false;
  const double figure = percent_error_ ? probe.Row.PctCorr : probe.Row.StdDev;
  // A NaN breaks the order that halving relies on. The flag stays set even after that row has
  // dropped out.
  if (std::isnan(figure)) unordered_ = true;
  // A full table drops its last row: the new one takes its room.
  const std::uint8_t room = Full() ? order_[kCandidateRows] : static_cast<std::uint8_t>(count_ + 1);
  count_ = std::min(count_ + 1, kCandidateRows);
  for (int r = count_; r > place; --r) order_[r] = order_[r - 1];
  order_[place] = room;
  rows_[room] = CandidateOf(t, index, pass, key);
  return place == 1;
}

SearchTable RankedRows::Table() const {
  SearchTable table;
  table.PercentError = percent_error_;
  table.Rank = rank_;
  table.Count = count_;
  for (int r = 1; r <= count_; ++r) table.Rows[r] = Row(r);
  return table;
}

SearchTable MergeSearchTables(std::span<const SearchTable> parts) {
  SearchTable merged;
  if (parts.empty()) return merged;
  merged.PercentError = parts.front().PercentError;
  merged.Rank = parts.front().Rank;
  std::vector<SearchCandidate> all;
  for (const SearchTable& part : parts)
    for (int r = 1; r <= part.Count; ++r) all.push_back(part.Rows[r]);
  // std::sort does not keep equal elements in order; the index and pass in RanksBefore do, so the
  // order of the parts does not matter.
  std::sort(all.begin(), all.end(), [&](const SearchCandidate& a, const SearchCandidate& b) {
    return RanksBefore(a, b, merged.PercentError, merged.Rank);
  });
  merged.Count = std::min(static_cast<int>(all.size()), kCandidateRows);
  for (int r = 1; r <= merged.Count; ++r) merged.Rows[r] = all[r - 1];
  return merged;
}

void StoreSearchTable(FitResults& fits, const SearchTable& table) {
  fits.CandidateCount = table.Count;
  for (int r = 1; r <= table.Count; ++r) fits.Candidates[r] = table.Rows[r].Row;
  // With no rows the loop writes nothing, so the first row's term count is cleared rather than
  // left from an earlier table.
  if (table.Count == 0) fits.Candidates[1].Nterms = 0;
}

}  // namespace velmor
