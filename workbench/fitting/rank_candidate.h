#pragma once
// Ranking a fitted trial into the candidate table.

#include "workbench/state/candidate_table.h"

namespace velmor {

struct FitResults;

// The fitted trial as a candidate row: its terms, coefficients and quality
// figures. PercentError is left false for the caller to set.
CandidateRow CandidateOfTrial(const TrialEquation& trial);

// a is a better fit than b: a higher PctCorr under percent error, a lower
// StdDev under total error.
// Inline: the search ranks every fit that may enter its table by it.
inline bool FitsBetter(const CandidateRow& a, const CandidateRow& b, bool percent_error) {
  return percent_error ? a.PctCorr > b.PctCorr : a.StdDev < b.StdDev;
}

// Places the fits' trial after every row at least as good (by TrialPctCorr
// when percent_error, by TrialStdDev else: the equation's FitCriteria) and
// before the first worse one; the table keeps its best 60. NewBest tells
// whether it went to place 1.
void InsertCandidate(FitResults& fits, bool percent_error);

}  // namespace velmor
