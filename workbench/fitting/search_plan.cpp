/*
 * Works out what an exhaustive search has to run through and how large it is. ScreenSearchData
 * resets the plan, tries each active function and transform on the working points, marks the
 * unusable and duplicate pairs, and then closes the gaps left by bad items. CountEquations must
 * run after it, since it numbers the remaining pairs and counts equations from the screened lists.
 * Lists and flags are indexed by list position from 1, not by catalogue code.
 */
#include "workbench/fitting/search_plan.h"

#include <algorithm>

#include "workbench/fitting/term_value.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/work_data.h"

namespace velmor {
namespace {

// Packs the codes that are switched on into list from slot 1: with 2 and 5 active, list[1] is 2,
// list[2] is 5 and the result is 2.
template <std::size_t N>
int ActiveCodes(const std::array<bool, N>& active, int last, std::array<int, N>& list) {
  int count = 0;
  for (int code = 1; code <= last; ++code)
    if (active[static_cast<std::size_t>(code)]) list[static_cast<std::size_t>(++count)] = code;
  return count;
}

}  // namespace

void ScreenSearchData(const WorkData& work, const SearchDefinition& d, SearchPlan& plan) {
  plan = SearchPlan{};
  SearchDefinition limits;
  limits.MinTerms = d.MinTerms;
  limits.MaxTerms = d.MaxTerms;
  KeepTermLimits(limits, TermLimit::kMin);
  plan.MinTerms = limits.MinTerms;
  plan.MaxTerms = limits.MaxTerms;
  int nf = ActiveCodes(d.FunctionActive, kCatalogueFunctions, plan.ActiveFunctionList);
  int nx = ActiveCodes(d.XtranActive, kCatalogueTransforms, plan.ActiveXtranList);
  int ny = ActiveCodes(d.YtranActive, kCatalogueTransforms, plan.ActiveYtranList);
  // Keeps k within the working arrays whatever WorkCount holds. With no points nothing fails to
  // compute, and only duplicates are excluded.
  const int points = std::clamp(work.WorkCount, 0, WorkCapacity(work));

  std::array<bool, kCatalogueTransforms + 1> xtran_bad{};
  for (int p = 1; p <= nf; ++p) {
    for (int q = 1; q <= nx; ++q) {
      plan.PairExcluded[p][q] = false;
      for (int k = 1; k <= points; ++k) {
        bool error = false;
        const TermValue u = TransformValue(plan.ActiveXtranList[q], work.WorkX[k], error);
        if (!u.usable) {
          xtran_bad[q] = true;
          plan.PairExcluded[p][q] = true;
        }
        error = false;
        // Also runs when u is unusable; the pair is excluded by then, and this step can only set
        // the flag, never clear it.
        if (!FunctionValue(plan.ActiveFunctionList[p], u.value, error).usable)
          plan.PairExcluded[p][q] = true;
      }
    }
  }
  std::array<bool, kCatalogueTransforms + 1> ytran_bad{};
  for (int y = 1; y <= ny; ++y) {
    for (int k = 1; k <= points; ++k) {
      bool error = false;
      if (!TransformValue(plan.ActiveYtranList[y], work.WorkY[k], error).usable)
        ytran_bad[y] = true;
    }
  }

  // Duplicate terms. The constant is the same term on every X transform:
  // it stays on the first one that can be computed, so that an unusable
  // first transform does not take the constant out of the search.
  if (nf >= 1 && plan.ActiveFunctionList[1] == kFunctionOne) {
    int keep = 0;
    for (int q = 1; q <= nx && keep == 0; ++q)
      if (!xtran_bad[q]) keep = q;
    for (int q = 1; q <= nx; ++q)
      if (q != keep) plan.PairExcluded[1][q] = true;
  }
  // ln(exp(x)) and exp(ln(x)) both come down to x itself, so they would repeat a plain term.
  for (int p = 1; p <= nf; ++p) {
    for (int q = 1; q <= nx; ++q) {
      const int f = plan.ActiveFunctionList[p];
      const int x = plan.ActiveXtranList[q];
      if ((f == kFunctionLn && x == kTransformExp) || (f == kFunctionExp && x == kTransformLn))
        plan.PairExcluded[p][q] = true;
    }
  }

  // Judged after the duplicate steps, so a function left with no pair counts as bad whatever
  // excluded its pairs.
  std::array<bool, kCatalogueFunctions + 1> function_bad{};
  for (int p = 1; p <= nf; ++p) {
    function_bad[p] = true;
    for (int q = 1; q <= nx; ++q)
      if (!plan.PairExcluded[p][q]) function_bad[p] = false;
  }
  for (int p = 1; p <= nf; ++p)
    if (function_bad[p]) plan.BadFunction[++plan.BadFunctionCount] = plan.ActiveFunctionList[p];
  for (int q = 1; q <= nx; ++q)
    if (xtran_bad[q]) plan.BadXtran[++plan.BadXtranCount] = plan.ActiveXtranList[q];
  for (int y = 1; y <= ny; ++y)
    if (ytran_bad[y]) plan.BadYtran[++plan.BadYtranCount] = plan.ActiveYtranList[y];

  // The bad items leave the lists; the exclusions of the rest move with
  // them.
  SearchPlan screened = plan;
  // With the second of three X transforms bad, the third moves to position 2 and its PairExcluded
  // column moves too. Slots beyond the new counts keep old entries, so readers must stop at the
  // counts.
  int kept_f = 0;
  for (int p = 1; p <= nf; ++p) {
    if (function_bad[p]) continue;
    ++kept_f;
    screened.ActiveFunctionList[kept_f] = plan.ActiveFunctionList[p];
    int kept_x = 0;
    for (int q = 1; q <= nx; ++q) {
      if (xtran_bad[q]) continue;
      screened.PairExcluded[kept_f][++kept_x] = plan.PairExcluded[p][q];
    }
  }
  int kept_x = 0;
  for (int q = 1; q <= nx; ++q)
    if (!xtran_bad[q]) screened.ActiveXtranList[++kept_x] = plan.ActiveXtranList[q];
  int kept_y = 0;
  for (int y = 1; y <= ny; ++y)
    if (!ytran_bad[y]) screened.ActiveYtranList[++kept_y] = plan.ActiveYtranList[y];
  nf = kept_f;
  nx = kept_x;
  ny = kept_y;
  screened.FunctionCount = nf;
  screened.XtranCount = nx;
  screened.YtranCount = ny;
  plan = screened;
}

// Binom(5, 3) builds c as 3, 6, 10. Multiplying before dividing matters: 4 / 2 happens to be
// whole, but 5 / 3 would be cut to 1.
std::int64_t Binom(int p, int k) {
  if (p <= 0 || k < 0 || k > p) return 0;
  std::int64_t c = 1;
  // c = Binom(p - k + i, i) after step i: exact at every step.
  for (int i = 1; i <= k; ++i) c = c * (p - k + i) / i;
  return c;
}

std::int64_t EquationsWithTerms(const SearchPlan& plan, int n) {
  return plan.YtranCount * Binom(plan.PairCount, n);
}

void CountEquations(SearchPlan& plan) {
  plan.PairCount = 0;
  for (int xi = 1; xi <= plan.XtranCount; ++xi)
    for (int fi = 1; fi <= plan.FunctionCount; ++fi)
      if (!plan.PairExcluded[fi][xi]) plan.TermPair[++plan.PairCount] = {fi, xi};
  plan.EquationsToExamine = 0;
  // With 4 pairs, 2 Y transforms and 1 to 3 terms this adds 8, 12 and 8, giving 28. A term count
  // above PairCount adds 0.
  for (int n = plan.MinTerms; n <= plan.MaxTerms; ++n)
    plan.EquationsToExamine += EquationsWithTerms(plan, n);
}

}  // namespace velmor
