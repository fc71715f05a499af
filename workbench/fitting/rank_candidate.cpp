/*
 * Copies a fitted trial into a candidate row and inserts it into a ranked, 1-based table of fixed
 * size, moving worse rows down.
 */
#include "workbench/fitting/rank_candidate.h"

#include <algorithm>

#include "workbench/state/fit_results.h"

namespace velmor {

CandidateRow CandidateOfTrial(const TrialEquation& t) {
  CandidateRow row;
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
  return row;
}

void InsertCandidate(FitResults& fits, bool percent_error) {
  TrialEquation& t = fits.Trial;
  auto& table = fits.Candidates;
  const int count = std::clamp(fits.CandidateCount, 0, kCandidateRows);
  CandidateRow row = CandidateOfTrial(t);
  row.PercentError = t.TrialPercent;
  int place = count + 1;
  // The scan goes on to the top, so the smallest beaten row wins. Against StdDev 0.1, 0.3, 0.5 a
  // trial of 0.3 takes place 3, after its equal.
  for (int b = count; b >= 1; --b)
    if (FitsBetter(row, table[b], percent_error)) place = b;
  t.NewBest = place == 1;
  if (place > kCandidateRows) return;
  fits.CandidateCount = std::min(count + 1, kCandidateRows);
  // Runs from the bottom so each row is copied before it is overwritten; a full table loses its
  // last row.
  for (int r = fits.CandidateCount; r > place; --r) table[r] = table[r - 1];
  table[place] = row;
}

}  // namespace velmor
