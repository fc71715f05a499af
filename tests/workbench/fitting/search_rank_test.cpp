// The search ranked by a criterion of model selection: the table the
// engine keeps is that of every trial fitted one by one and ranked by a
// brute-force computation of AICc, BIC and PRESS (PRESS by refitting
// without each point in turn), for any thread count and any split into
// parts.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "tests/workbench/fitting/fitting_fixture.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/inverse_y_transform.h"
#include "workbench/fitting/linear_combination.h"
#include "workbench/fitting/rank_candidate.h"
#include "workbench/fitting/rank_criterion.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/fitting/search_table.h"
#include "workbench/fitting/search_trial.h"
#include "workbench/fitting/term_value.h"

namespace velmor::testing {
namespace {

struct Reference {
  std::int64_t index;
  double key;
};

class SearchRankTest : public FittingTest {
 protected:
  SearchRankTest() {
    std::vector<std::array<double, 3>> rows;
    for (int k = 1; k <= 12; ++k) {
      const double x = 0.4 * k;
      rows.push_back({x, 1.5 + 0.7 * x + 2.0 / x + 0.2 * std::sin(5.0 * k), 1.0 + (k % 3)});
    }
    Weighted(rows);
    wb.FitCriteria = false;
  }

  // y_k by the combination with coefficients fitted to every point but
  // `left_out` (0: none), by the normal equations in the transformed Y.
  static double LeftOutPrediction(const Workbench& wb, const CandidateRow& row, int left_out,
                                  int k) {
    const int p = row.Nterms;
    std::array<std::array<long double, kMaxTerms + 2>, kMaxTerms + 1> m{};
    bool flag = false;
    for (int j = 1; j <= wb.WorkCount; ++j) {
      if (j == left_out) continue;
      std::array<long double, kMaxTerms + 1> phi{};
      for (int i = 1; i <= p; ++i)
        phi[i] = TermAt(row.Function[i], row.Xtran[i], wb.WorkX[j], flag);
      const long double yt = TransformValue(row.Ytran, wb.WorkY[j], flag).value;
      for (int a = 1; a <= p; ++a) {
        for (int b = 1; b <= p; ++b) m[a][b] += wb.WorkW[j] * phi[a] * phi[b];
        m[a][p + 1] += wb.WorkW[j] * phi[a] * yt;
      }
    }
    for (int c = 1; c <= p; ++c) {
      int pivot = c;
      for (int r = c + 1; r <= p; ++r)
        if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
      std::swap(m[c], m[pivot]);
      for (int r = 1; r <= p; ++r) {
        if (r == c) continue;
        const long double g = m[r][c] / m[c][c];
        for (int b = c; b <= p + 1; ++b) m[r][b] -= g * m[c][b];
      }
    }
    long double sum = 0.0L;
    for (int i = 1; i <= p; ++i)
      sum += m[i][p + 1] / m[i][i] * TermAt(row.Function[i], row.Xtran[i], wb.WorkX[k], flag);
    return UntransformY(row.Ytran, static_cast<double>(sum), flag);
  }

  // The key of a fitted row, computed from its definition.
  double ReferenceKey(const CandidateRow& row, RankCriterion criterion) const {
    const int n = wb.WorkCount, p = row.Nterms;
    long double sse = 0.0L, press = 0.0L;
    for (int k = 1; k <= n; ++k) {
      bool flag = false;
      const double fitted =
          CombinationValue(row.Ytran, p, row.Function, row.Xtran, row.Coef, wb.WorkX[k], flag);
      sse += wb.WorkW[k] * (wb.WorkY[k] - fitted) * (wb.WorkY[k] - fitted);
      if (criterion == RankCriterion::kPress) {
        const long double r = wb.WorkY[k] - LeftOutPrediction(wb, row, k, k);
        press += wb.WorkW[k] * r * r;
      }
    }
    const long double log_term = n * std::log(sse / n);
    switch (criterion) {
      case RankCriterion::kAicc:
        if (n - p - 1 <= 0) return std::numeric_limits<double>::max();
        return static_cast<double>(log_term + 2.0L * p + 2.0L * p * (p + 1) / (n - p - 1));
      case RankCriterion::kBic:
        return static_cast<double>(log_term + p * std::log(static_cast<long double>(n)));
      case RankCriterion::kPress:
        return static_cast<double>(press);
      default:
        return static_cast<double>(sse / (n - p));
    }
  }

  // Every trial of the search fitted by the per-trial fit, ranked by the
  // reference key (equal keys in the order of fitting).
  std::vector<Reference> BruteForce(RankCriterion criterion) {
    const SearchPlan plan = PlanSearch(wb, wb.Search);
    std::vector<Reference> all;
    for (std::int64_t i = 0; i < plan.EquationsToExamine; ++i) {
      const SearchCursor cursor = CursorAt(plan, i);
      LoadSearchTrial(wb.Trial, plan, cursor);
      wb.CandidateCount = 0;
      wb.MathErrorFlag = false;
      FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, FitCriterion::kTotal);
      if (wb.CandidateCount == 0) continue;  // dropped, as the search drops it
      all.push_back({i, ReferenceKey(CandidateOfTrial(wb.Trial), criterion)});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Reference& a, const Reference& b) { return a.key < b.key; });
    return all;
  }
};

TEST_F(SearchRankTest, TheTableIsTheBruteForceRankingForAnyThreadsAndParts) {
  ASSERT_GT(PlanSearch(wb, wb.Search).EquationsToExamine, 600);
  for (const RankCriterion criterion :
       {RankCriterion::kAicc, RankCriterion::kBic, RankCriterion::kPress}) {
    SCOPED_TRACE(RankCriterionName(criterion));
    const std::vector<Reference> reference = BruteForce(criterion);
    ASSERT_GT(reference.size(), static_cast<std::size_t>(kCandidateRows));
    const SearchTable whole = SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 1, criterion);
    ASSERT_EQ(whole.Count, kCandidateRows);
    EXPECT_EQ(whole.Rank, criterion);
    for (int r = 1; r <= whole.Count; ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      const double want = reference[static_cast<std::size_t>(r - 1)].key;
      EXPECT_NEAR(whole.Rows[r].Key, want, 1e-9 * std::fabs(want));
      // The row's own reference key is the r-th best: a tie of spellings
      // may come in either order, nothing else.
      const auto mine = std::find_if(reference.begin(), reference.end(), [&](const Reference& x) {
        return x.index == whole.Rows[r].Index;
      });
      ASSERT_NE(mine, reference.end());
      EXPECT_NEAR(mine->key, want, 1e-9 * std::fabs(want));
    }
    const auto same = [&](const SearchTable& t) {
      ASSERT_EQ(t.Count, whole.Count);
      for (int r = 1; r <= t.Count; ++r) {
        EXPECT_EQ(t.Rows[r].Index, whole.Rows[r].Index) << r;
        EXPECT_EQ(t.Rows[r].Pass, whole.Rows[r].Pass) << r;
        EXPECT_EQ(t.Rows[r].Key, whole.Rows[r].Key) << r;
      }
    };
    for (const int threads : {2, 5}) {
      SCOPED_TRACE(std::to_string(threads) + " threads");
      same(SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, threads, criterion));
    }
    std::vector<SearchTable> parts;
    for (int k = 1; k <= 3; ++k)
      parts.push_back(SearchSlice(wb, wb, wb, wb.Trial, wb.Search, k, 3, 2, criterion));
    SCOPED_TRACE("3 parts merged");
    same(MergeSearchTables(parts));
  }
}

TEST_F(SearchRankTest, TheWorkbenchsOrderStaysTheDefault) {
  const SearchTable a = SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 2);
  const SearchTable b =
      SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 2, RankCriterion::kStdDev);
  ASSERT_EQ(a.Count, b.Count);
  for (int r = 1; r <= a.Count; ++r) EXPECT_EQ(a.Rows[r].Index, b.Rows[r].Index);
  for (int r = 2; r <= a.Count; ++r) EXPECT_LE(a.Rows[r - 1].Row.StdDev, a.Rows[r].Row.StdDev);
}

}  // namespace
}  // namespace velmor::testing
