#pragma once
// What the fits leave behind: the linear combinations found, best first
// (rows 1..CandidateCount), the trial being fitted, and the user-defined
// fit's pattern search.

#include "workbench/state/candidate_table.h"
#include "workbench/state/pattern_search_state.h"

namespace velmor {

struct FitResults {
  PatternSearch Pattern;
  CandidateTable Candidates;
  int CandidateCount = 0;
  TrialEquation Trial;
};

}  // namespace velmor
