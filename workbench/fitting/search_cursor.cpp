/*
 * Walks the trials of a search in order and converts between a trial and its index.
 * StartCombination and NextCombination move a cursor step by step, while EnumerationIndex and
 * CursorAt are inverses that count whole blocks of combinations with Binom. Each path that sets
 * Combination ends in ResolveTerms, which keeps the term index arrays in step with it.
 */
#include "workbench/fitting/search_cursor.h"

namespace velmor {
namespace {

void ResolveTerms(const SearchPlan& plan, SearchCursor& c) {
  for (int i = 1; i <= c.Nterms; ++i) {
    const TermPairIndex& t = plan.TermPair[c.Combination[i]];
    c.TermFunctionIndex[i] = t.FunctionIndex;
    c.TermXtranIndex[i] = t.XtranIndex;
  }
}

}  // namespace

void StartCombination(const SearchPlan& plan, SearchCursor& c, int y) {
  c.CurrentYIndex = y;
  for (int i = 1; i <= c.Nterms; ++i) c.Combination[i] = i;
  ResolveTerms(plan, c);
}

void NextCombination(const SearchPlan& plan, SearchCursor& c) {
  const int n = c.Nterms;
  const int p = plan.PairCount;
  auto& comb = c.Combination;
  int i = n;
  for (;;) {
    // Place i can hold at most p - n + i. With p = 5 and n = 3, {1,2,5} becomes {1,3,4} and
    // {1,4,5} becomes {2,3,4}.
    if (comb[i] < p - n + i) {
      ++comb[i];
      break;
    }
    if (i > 1 && comb[i - 1] + 1 == comb[i]) {
      --i;
      continue;
    }
    if (i > 1) {
      ++comb[i - 1];
      for (int j = i; j <= n; ++j) comb[j] = comb[j - 1] + 1;
      break;
    }
    StartCombination(plan, c, c.CurrentYIndex + 1);
    // CurrentYIndex is now one past the list, so the cursor names no trial once SearchDone is set.
    if (c.CurrentYIndex > plan.YtranCount) c.SearchDone = true;
    break;
  }
  ResolveTerms(plan, c);
}

std::int64_t FirstIndexOfTerms(const SearchPlan& plan, int n) {
  std::int64_t first = 0;
  for (int m = plan.MinTerms; m < n; ++m) first += EquationsWithTerms(plan, m);
  return first;
}

std::int64_t EnumerationIndex(const SearchPlan& plan, const SearchCursor& c) {
  const int n = c.Nterms;
  const int p = plan.PairCount;
  std::int64_t rank = 0;
  int previous = 0;
  for (int i = 1; i <= n; ++i) {
    // Skips the subsets with a smaller value in place i: for {2,3,4} of 5 that is Binom(4,2) = 6.
    for (int v = previous + 1; v < c.Combination[i]; ++v) rank += Binom(p - v, n - i);
    previous = c.Combination[i];
  }
  return FirstIndexOfTerms(plan, n) + (c.CurrentYIndex - 1) * Binom(p, n) + rank;
}

SearchCursor CursorAt(const SearchPlan& plan, std::int64_t index) {
  SearchCursor c;
  int n = plan.MinTerms;
  while (n < plan.MaxTerms && index >= EquationsWithTerms(plan, n)) {
    index -= EquationsWithTerms(plan, n);
    ++n;
  }
  const int p = plan.PairCount;
  c.Nterms = n;
  const std::int64_t per_y = Binom(p, n);
  // With fewer pairs than terms there are no combinations, and the division must be skipped.
  if (per_y > 0) {
    c.CurrentYIndex = static_cast<int>(index / per_y) + 1;
    index %= per_y;
  }
  // Unranks the combination: each place takes the smallest value whose
  // block of successors still holds the rank.
  int v = 0;
  for (int i = 1; i <= n; ++i) {
    ++v;
    while (v < p && index >= Binom(p - v, n - i)) {
      index -= Binom(p - v, n - i);
      ++v;
    }
    c.Combination[i] = v;
  }
  ResolveTerms(plan, c);
  return c;
}

}  // namespace velmor
