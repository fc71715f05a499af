#include "workbench/fitting/rank_candidate.h"

#include <algorithm>

#include "workbench/state/workbench.h"

namespace velmor {

void InsertCandidate(Workbench& wb) {
  TrialEquation& t = wb.Trial;
  auto& table = wb.Candidates;
  const int count = std::clamp(wb.CandidateCount, 0, kCandidateRows);
  t.NewBest = false;
  int place = count + 1;
  for (int b = count; b >= 1; --b) {
    const bool better =
        wb.FitCriteria ? t.TrialPctCorr > table[b].PctCorr : t.TrialStdDev < table[b].StdDev;
    if (better) place = b;
  }
  t.NewBest = place == 1;
  if (place > kCandidateRows) return;
  wb.CandidateCount = std::min(count + 1, kCandidateRows);
  for (int r = wb.CandidateCount; r > place; --r) table[r] = table[r - 1];

  CandidateRow& row = table[place];
  row = CandidateRow{};
  row.Nterms = std::clamp(t.TrialNterms, 1, kMaxTerms);
  row.PctCorr = t.TrialPctCorr;
  row.CorrCoeff = t.TrialCorrCoeff;
  row.StdDev = t.TrialStdDev;
  row.Ytran = t.TrialYtran;
  row.PercentError = t.TrialPercent;
  for (int i = 1; i <= row.Nterms; ++i) {
    row.Function[i] = t.TrialFunction[i];
    row.Xtran[i] = t.TrialXtran[i];
    row.Coef[i] = t.TrialCoef[i];
  }
}

}  // namespace velmor
