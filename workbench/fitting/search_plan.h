#pragma once
// What an exhaustive search runs through over the present working data: the
// functions and transforms of the search definition that can be computed on
// every working point, the term pairs (function on X transform) left after
// the duplicates are taken out, and how many equations that makes.

#include <array>
#include <cstdint>

#include "workbench/fitting/catalogue.h"

namespace velmor {

struct SearchDefinition;
struct WorkData;

constexpr int kMaxTermPairs = kCatalogueFunctions * kCatalogueTransforms;

// A term as list indices: ActiveFunctionList[FunctionIndex] applied to
// ActiveXtranList[XtranIndex].
struct TermPairIndex {
  int FunctionIndex = 0;
  int XtranIndex = 0;
};

struct SearchPlan {
  // Codes in ascending order, 1-based; bad items already removed.
  std::array<int, kCatalogueFunctions + 1> ActiveFunctionList{};
  std::array<int, kCatalogueTransforms + 1> ActiveXtranList{};
  std::array<int, kCatalogueTransforms + 1> ActiveYtranList{};
  int FunctionCount = 0;
  int XtranCount = 0;
  int YtranCount = 0;
  // The codes that failed on the present data (for the notice), in order.
  std::array<int, kCatalogueFunctions + 1> BadFunction{};
  std::array<int, kCatalogueTransforms + 1> BadXtran{};
  std::array<int, kCatalogueTransforms + 1> BadYtran{};
  int BadFunctionCount = 0;
  int BadXtranCount = 0;
  int BadYtranCount = 0;
  // [function index][X transform index]: the pair may not be a term.
  std::array<std::array<bool, kCatalogueTransforms + 1>, kCatalogueFunctions + 1> PairExcluded{};
  // The usable terms, all functions of the first X transform, then of the
  // second, and so on; 1..PairCount.
  std::array<TermPairIndex, kMaxTermPairs + 1> TermPair{};
  int PairCount = 0;
  // The term counts searched, 1 <= MinTerms <= MaxTerms <= 9.
  int MinTerms = 1;
  int MaxTerms = 3;
  // Every equation of the search, counted exactly.
  std::int64_t EquationsToExamine = 0;

  bool MathErrorsFound() const {
    return BadFunctionCount > 0 || BadXtranCount > 0 || BadYtranCount > 0;
  }
  int FunctionCode(int pair) const { return ActiveFunctionList[TermPair[pair].FunctionIndex]; }
  int XtranCode(int pair) const { return ActiveXtranList[TermPair[pair].XtranIndex]; }
};

// Builds the lists and PairExcluded from the search definition and the
// working data set: an X transform or function that cannot be computed
// on some working point (or whose value is unusable there) excludes its
// pairs, an X transform failing anywhere is bad, a Y transform failing on
// some y is bad, a function whose pairs are all excluded is bad; bad items
// leave the lists. Duplicate terms are excluded too: the constant keeps
// only its pair with the first usable X transform, ln(x) is never applied
// to exp(x) nor exp(x) to ln(x). Also takes the term counts of the
// definition, brought into 1..9 with the maximum not below the minimum.
void ScreenSearchData(const WorkData& work, const SearchDefinition& definition, SearchPlan& plan);

// Builds TermPair, PairCount and EquationsToExamine (in 64 bits, exact).
void CountEquations(SearchPlan& plan);

// The binomial coefficient, exact; 0 when k > p or p <= 0.
std::int64_t Binom(int p, int k);

// The equations with n terms: one per Y transform and n-subset of the terms.
std::int64_t EquationsWithTerms(const SearchPlan& plan, int n);

}  // namespace velmor
