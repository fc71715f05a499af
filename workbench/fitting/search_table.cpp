#include "workbench/fitting/search_table.h"

#include <algorithm>
#include <vector>

#include "workbench/state/workbench.h"

namespace velmor {
namespace {

bool Better(const CandidateRow& a, const CandidateRow& b, bool percent_error) {
  return percent_error ? a.PctCorr > b.PctCorr : a.StdDev < b.StdDev;
}

}  // namespace

bool RanksBefore(const SearchCandidate& a, const SearchCandidate& b, bool percent_error) {
  if (Better(a.Row, b.Row, percent_error)) return true;
  if (Better(b.Row, a.Row, percent_error)) return false;
  return a.Index != b.Index ? a.Index < b.Index : a.Pass < b.Pass;
}

bool InsertSearchCandidate(SearchTable& table, const TrialEquation& t, std::int64_t index,
                           int pass) {
  SearchCandidate c;
  CandidateRow& row = c.Row;
  row.Nterms = std::clamp(t.TrialNterms, 1, kMaxTerms);
  row.PctCorr = t.TrialPctCorr;
  row.CorrCoeff = t.TrialCorrCoeff;
  row.StdDev = t.TrialStdDev;
  row.Ytran = t.TrialYtran;
  for (int i = 1; i <= row.Nterms; ++i) {
    row.Function[i] = t.TrialFunction[i];
    row.Xtran[i] = t.TrialXtran[i];
    row.Coef[i] = t.TrialCoef[i];
  }
  c.Index = index;
  c.Pass = pass;

  int place = table.Count + 1;
  for (int b = table.Count; b >= 1; --b)
    if (Better(row, table.Rows[b].Row, table.PercentError)) place = b;
  if (place > kCandidateRows) return false;
  table.Count = std::min(table.Count + 1, kCandidateRows);
  for (int r = table.Count; r > place; --r) table.Rows[r] = table.Rows[r - 1];
  table.Rows[place] = c;
  return place == 1;
}

SearchTable MergeSearchTables(std::span<const SearchTable> parts) {
  SearchTable merged;
  if (parts.empty()) return merged;
  merged.PercentError = parts.front().PercentError;
  std::vector<SearchCandidate> all;
  for (const SearchTable& part : parts)
    for (int r = 1; r <= part.Count; ++r) all.push_back(part.Rows[r]);
  std::sort(all.begin(), all.end(), [&](const SearchCandidate& a, const SearchCandidate& b) {
    return RanksBefore(a, b, merged.PercentError);
  });
  merged.Count = std::min(static_cast<int>(all.size()), kCandidateRows);
  for (int r = 1; r <= merged.Count; ++r) merged.Rows[r] = all[r - 1];
  return merged;
}

void StoreSearchTable(Workbench& wb, const SearchTable& table) {
  wb.CandidateCount = table.Count;
  for (int r = 1; r <= table.Count; ++r) wb.Candidates[r] = table.Rows[r].Row;
  if (table.Count == 0) wb.Candidates[1].Nterms = 0;
}

}  // namespace velmor
