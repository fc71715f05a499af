#pragma once
// Where an exhaustive search stands in its enumeration: the number of
// terms, the Y transform and the combination of term pairs of the current
// trial. The order of the whole search is: number of terms ascending;
// within it the Y transforms in list order; within each, the n-subsets of
// the term pairs 1..PairCount in lexicographic order. Each trial has an
// enumeration index, 0 for the first trial of the search (MinTerms terms)
// and EquationsToExamine - 1 for the last.

#include <array>
#include <cstdint>

#include "workbench/fitting/search_plan.h"

namespace velmor {

struct SearchCursor {
  int Nterms = 1;
  int CurrentYIndex = 1;
  // Strictly increasing indices into TermPair, 1..Nterms.
  std::array<int, kMaxTerms + 1> Combination{};
  // The list indices of the current trial's terms.
  std::array<int, kMaxTerms + 1> TermFunctionIndex{};
  std::array<int, kMaxTerms + 1> TermXtranIndex{};
  // Every combination of every Y transform for Nterms has been run.
  bool SearchDone = false;
};

// Y transform y (list index), combination 1..Nterms.
void StartCombination(const SearchPlan& plan, SearchCursor& cursor, int y);

// The lexicographic successor; after the last combination of a Y transform
// the first of the next, and SearchDone after the last Y transform.
void NextCombination(const SearchPlan& plan, SearchCursor& cursor);

// The index of the first trial with n terms (n from MinTerms to
// MaxTerms + 1, the latter giving EquationsToExamine).
std::int64_t FirstIndexOfTerms(const SearchPlan& plan, int n);

// The enumeration index of the cursor's trial.
std::int64_t EnumerationIndex(const SearchPlan& plan, const SearchCursor& cursor);

// The cursor of the trial with enumeration index `index`, 0 <= index <
// EquationsToExamine.
SearchCursor CursorAt(const SearchPlan& plan, std::int64_t index);

}  // namespace velmor
