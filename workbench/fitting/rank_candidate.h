#pragma once
// Ranking a fitted trial into the candidate table.

namespace velmor {

struct Workbench;

// Places the trial after every row at least as good (by TrialPctCorr under
// percent error, by TrialStdDev under total error, as FitCriteria says) and
// before the first worse one; the table keeps its best 60. NewBest tells
// whether it went to place 1.
void InsertCandidate(Workbench& wb);

}  // namespace velmor
