// The exhaustive search without its screen: the screening of functions and
// transforms against the data, the term pairs and the count of equations,
// the enumeration order, the fast fit against the per-trial FitTrial, the
// merge of thread and slice tables.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "tests/workbench/fitting/fitting_fixture.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/fitting/search_resume.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/fitting/search_table.h"
#include "workbench/fitting/search_trial.h"

namespace velmor::testing {
namespace {

class SearchEngineTest : public FittingTest {
 protected:
  // The term pairs of the plan as codes, in order.
  static std::vector<Term> Pairs(const SearchPlan& plan) {
    std::vector<Term> pairs;
    for (int p = 1; p <= plan.PairCount; ++p)
      pairs.push_back({plan.FunctionCode(p), plan.XtranCode(p)});
    return pairs;
  }
  // The whole search by FitTrial, trial after trial, into the workbench's
  // candidate table.
  void PerTrialSearch(const SearchPlan& plan) {
    wb.CandidateCount = 0;
    for (int n = plan.MinTerms; n <= plan.MaxTerms; ++n) {
      if (n > plan.PairCount) break;
      SearchCursor cursor;
      cursor.Nterms = n;
      StartCombination(plan, cursor, 1);
      while (!cursor.SearchDone) {
        wb.MathErrorFlag = false;
        FitSearchTrial(wb, wb, wb, wb, wb.MathErrorFlag, plan, cursor, nullptr);
        NextCombination(plan, cursor);
      }
    }
  }
};

// The whole search by the fast fit on `threads` workers taking `block`
// trials at a time.
SearchTable FastSearch(const Workbench& wb, int threads, std::int64_t block,
                       int column_threads = 1) {
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  const SearchColumns columns(wb, wb, wb.Trial, plan, wb.FitCriteria, column_threads);
  SearchRun run(columns, wb.FitCriteria, 0, plan.EquationsToExamine, threads, block);
  return run.Result();
}

bool SameBits(double a, double b) {
  // Comparing bits tells 0.0 from -0.0 and lets a NaN match an identical NaN, neither of which ==
  // would do.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Row for row, bit for bit.
void ExpectSameTable(const Workbench& wb, const SearchTable& table) {
  // The counts must agree before rows are indexed. A failed ASSERT leaves this helper but not the
  // test that called it.
  ASSERT_EQ(table.Count, wb.CandidateCount);
  for (int r = 1; r <= table.Count; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const CandidateRow& a = wb.Candidates[r];
    const CandidateRow& b = table.Rows[r].Row;
    ASSERT_EQ(a.Ytran, b.Ytran);
    ASSERT_EQ(a.Nterms, b.Nterms);
    for (int i = 1; i <= a.Nterms; ++i) {
      ASSERT_EQ(a.Function[i], b.Function[i]);
      ASSERT_EQ(a.Xtran[i], b.Xtran[i]);
      ASSERT_TRUE(SameBits(a.Coef[i], b.Coef[i])) << a.Coef[i] << " " << b.Coef[i];
    }
    ASSERT_TRUE(SameBits(a.StdDev, b.StdDev));
    ASSERT_TRUE(SameBits(a.CorrCoeff, b.CorrCoeff));
    ASSERT_TRUE(SameBits(a.PctCorr, b.PctCorr));
  }
}

void ExpectSameTables(const SearchTable& a, const SearchTable& b) {
  ASSERT_EQ(a.Count, b.Count);
  for (int r = 1; r <= a.Count; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    // Index is the trial's place in the enumeration and Pass tells which of its fits the row
    // holds. Together they identify the equation, so the functions and transforms are not compared
    // again.
    ASSERT_EQ(a.Rows[r].Index, b.Rows[r].Index);
    ASSERT_EQ(a.Rows[r].Pass, b.Rows[r].Pass);
    ASSERT_TRUE(SameBits(a.Rows[r].Row.StdDev, b.Rows[r].Row.StdDev));
    ASSERT_TRUE(SameBits(a.Rows[r].Row.PctCorr, b.Rows[r].Row.PctCorr));
    for (int i = 1; i <= a.Rows[r].Row.Nterms; ++i)
      ASSERT_TRUE(SameBits(a.Rows[r].Row.Coef[i], b.Rows[r].Row.Coef[i]));
  }
}

TEST_F(SearchEngineTest, DefaultDefinitionWithZeroXDropsReciprocalAndLogarithms) {
  Points({{0, 1}, {1, 2}, {2, 3.5}, {3, 5}});
  SearchPlan plan;
  ScreenSearchData(wb, wb.Search, plan);
  ASSERT_EQ(plan.BadXtranCount, 2);
  EXPECT_EQ(plan.BadXtran[1], kTransformReciprocal);
  EXPECT_EQ(plan.BadXtran[2], kTransformLn);
  // ln(x) fails at x = 0 on the one transform left.
  ASSERT_EQ(plan.BadFunctionCount, 1);
  EXPECT_EQ(plan.BadFunction[1], kFunctionLn);
  EXPECT_EQ(plan.BadYtranCount, 0);
  EXPECT_TRUE(plan.MathErrorsFound());
  EXPECT_EQ(plan.FunctionCount, 4);  // 1.0, x, x^2, exp(x)
  EXPECT_EQ(plan.XtranCount, 1);
  EXPECT_EQ(plan.YtranCount, 3);
  CountEquations(plan);
  const std::vector<Term> want = {{1, 1}, {2, 1}, {3, 1}, {11, 1}};
  const std::vector<Term> got = Pairs(plan);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].function, want[i].function);
    EXPECT_EQ(got[i].xtran, want[i].xtran);
  }
}

TEST_F(SearchEngineTest, TwoFunctionsOnThreeTransformsMakeFortyTwoEquations) {
  Points({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
  Define({1, 2}, {1, 2, 3}, {1, 2, 3}, 1, 3);
  SearchPlan plan = PlanSearch(wb, wb.Search);
  EXPECT_FALSE(plan.MathErrorsFound());
  // The constant only on the first transform; x on every transform.
  const std::vector<Term> want = {{1, 1}, {2, 1}, {2, 2}, {2, 3}};
  const std::vector<Term> got = Pairs(plan);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].function, want[i].function);
    EXPECT_EQ(got[i].xtran, want[i].xtran);
  }
  EXPECT_EQ(plan.PairCount, 4);
  EXPECT_EQ(plan.EquationsToExamine, 42);
}

TEST_F(SearchEngineTest, LogarithmOfExponentialAndBackNeverAppear) {
  Points({{2, 2}, {3, 3}, {4, 5}});
  Define({2, 10, 11}, {1, 3, 4}, {1}, 1, 2);
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  for (const Term& t : Pairs(plan)) {
    EXPECT_FALSE(t.function == kFunctionLn && t.xtran == kTransformExp);
    EXPECT_FALSE(t.function == kFunctionExp && t.xtran == kTransformLn);
  }
  EXPECT_EQ(plan.PairCount, 7);  // 9 pairs less the two
}

TEST_F(SearchEngineTest, ConstantStaysOnTheFirstUsableTransform) {
  // 1/x and ln(x) fail at x = 0; exp(x) is the first transform left.
  Points({{0, 1}, {1, 2}, {2, 4}});
  Define({1, 2}, {2, 3, 4}, {1}, 1, 2);
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  EXPECT_EQ(plan.BadFunctionCount, 0);
  ASSERT_EQ(plan.FunctionCount, 2);
  const std::vector<Term> got = Pairs(plan);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].function, kFunctionOne);
  EXPECT_EQ(got[0].xtran, kTransformExp);
  EXPECT_EQ(got[1].function, kFunctionX);
}

TEST_F(SearchEngineTest, BadYTransformsAndFunctionsLeaveTheLists) {
  Points({{1, -1}, {2, 3}, {3, 5}});
  Define({2, 10}, {1, 6}, {1, 2, 3}, 1, 2);
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  // ln(y) of -1; ln(1/x) is fine for x > 0, ln of ln(1/x) not at x = 1.
  ASSERT_EQ(plan.BadYtranCount, 1);
  EXPECT_EQ(plan.BadYtran[1], kTransformLn);
  EXPECT_EQ(plan.YtranCount, 2);
  EXPECT_EQ(plan.ActiveYtranList[2], kTransformReciprocal);
  EXPECT_EQ(plan.BadXtranCount, 0);
  EXPECT_EQ(plan.BadFunctionCount, 0);
  // ln(x) on x and not on ln(1/x) (non-positive there).
  const std::vector<Term> got = Pairs(plan);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].function, kFunctionX);
  EXPECT_EQ(got[2].xtran, kTransformLnReciprocal);
}

TEST(SearchCounting, BinomialsAreExactIn64Bits) {
  struct Case {
    int p, k;
    std::int64_t want;
  };
  // Choosing 5 of 4 gives 0, and so does choosing 0 of 0, where the usual mathematical value is 1.
  // With 12 functions on 9 transforms there are 108 pairs at most; 6 of them still fit in a signed
  // 32-bit count, 9 do not.
  const Case cases[] = {{4, 0, 1},
                        {4, 2, 6},
                        {4, 4, 1},
                        {4, 5, 0},
                        {0, 0, 0},
                        {108, 1, 108},
                        {108, 6, 1913554188},
                        {108, 9, 3911395881900},
                        {88, 6, 541931236},
                        {40, 20, 137846528820}};
  for (const Case& c : cases) EXPECT_EQ(Binom(c.p, c.k), c.want) << c.p << " " << c.k;
}

TEST_F(SearchEngineTest, LargeDefinitionCountsPastThirtyTwoBits) {
  Points({{1, 2}, {2, 3}, {3, 5}});
  wb.Search.FunctionActive.fill(true);
  wb.Search.XtranActive.fill(true);
  wb.Search.YtranActive.fill(true);
  wb.Search.MinTerms = 6;
  wb.Search.MaxTerms = 6;
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  ASSERT_GT(plan.PairCount, 60);
  EXPECT_EQ(plan.EquationsToExamine, plan.YtranCount * Binom(plan.PairCount, 6));
  EXPECT_GT(plan.EquationsToExamine, std::int64_t{2147483647});
}

// The order of the whole search for 2 Y transforms, PairCount 4, 1 to 3
// terms; and each cursor position maps to its index and back.
TEST_F(SearchEngineTest, EnumerationOrderTermsThenYThenLexicographic) {
  Points({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
  Define({1, 2}, {1, 2, 3}, {1, 2}, 1, 3);
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  ASSERT_EQ(plan.PairCount, 4);
  ASSERT_EQ(plan.EquationsToExamine, 28);
  struct Step {
    int y;
    std::vector<int> combination;
  };
  std::vector<Step> want;
  for (int y = 1; y <= 2; ++y)
    for (int a = 1; a <= 4; ++a) want.push_back({y, {a}});
  for (int y = 1; y <= 2; ++y)
    for (const auto& c :
         std::vector<std::vector<int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}})
      want.push_back({y, c});
  for (int y = 1; y <= 2; ++y)
    for (const auto& c : std::vector<std::vector<int>>{{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}})
      want.push_back({y, c});

  std::vector<Step> got;
  for (int n = 1; n <= 3; ++n) {
    SearchCursor c;
    c.Nterms = n;
    StartCombination(plan, c, 1);
    while (!c.SearchDone) {
      got.push_back({c.CurrentYIndex, {c.Combination.begin() + 1, c.Combination.begin() + 1 + n}});
      const std::int64_t index = static_cast<std::int64_t>(got.size()) - 1;
      EXPECT_EQ(EnumerationIndex(plan, c), index);
      const SearchCursor back = CursorAt(plan, index);
      EXPECT_EQ(back.Nterms, n);
      EXPECT_EQ(back.CurrentYIndex, c.CurrentYIndex);
      for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(back.Combination[i], c.Combination[i]);
        EXPECT_EQ(back.TermFunctionIndex[i], c.TermFunctionIndex[i]);
        EXPECT_EQ(back.TermXtranIndex[i], c.TermXtranIndex[i]);
      }
      NextCombination(plan, c);
    }
  }
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].y, want[i].y);
    EXPECT_EQ(got[i].combination, want[i].combination);
  }
}

TEST_F(SearchEngineTest, AllPairsGiveOneTrialPerYTransform) {
  Points({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
  Define({1, 2}, {1, 2, 3}, {1, 2, 3}, 4, 4);
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  EXPECT_EQ(plan.EquationsToExamine, 3);
  SearchCursor c;
  c.Nterms = 4;
  StartCombination(plan, c, 1);
  for (int y = 1; y <= 3; ++y) {
    EXPECT_FALSE(c.SearchDone);
    EXPECT_EQ(c.CurrentYIndex, y);
    NextCombination(plan, c);
  }
  EXPECT_TRUE(c.SearchDone);
}

// Data and definitions drawn at random: some x and y at zero or negative so
// that transforms fail, pairs are excluded and trials are dropped.
struct RandomCase {
  unsigned seed;
  bool percent;
};

class RandomSearchTest : public SearchEngineTest, public ::testing::WithParamInterface<RandomCase> {
 protected:
  void Draw() {
    // The seed fixes the sequence of draws. Adding, removing or reordering a draw below changes
    // the data and definition of the cases that follow from it.
    std::mt19937 rng(GetParam().seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int points = 5 + static_cast<int>(rng() % 40);
    std::vector<std::array<double, 3>> rows;
    const bool positive = rng() % 2 == 0;
    for (int k = 0; k < points; ++k) {
      // Half of the seeds, on average, get x between 0.1 and 8.1, where logarithms and reciprocals
      // of x exist; the others get x between -3 and 3.
      double x = (positive ? 0.1 + 4 * (u(rng) + 1) : 3 * u(rng));
      double y = 2 + std::sin(x) * 3 + 0.3 * u(rng);
      // About one y in 17 is exactly zero, which makes ln(y) and 1/y fail.
      if (rng() % 17 == 0) y = 0.0;
      rows.push_back({x, y, rng() % 5 == 0 ? 2.0 : 1.0});
    }
    Weighted(rows);
    SearchDefinition& d = wb.Search;
    d.FunctionActive = {};
    d.XtranActive = {};
    d.YtranActive = {};
    for (int f = 1; f <= 12; ++f) d.FunctionActive[f] = rng() % 3 == 0;
    // Each list gets one item switched on for certain, so a definition cannot start out empty,
    // though screening may still remove items.
    d.FunctionActive[1 + rng() % 11] = true;
    for (int x = 1; x <= 9; ++x) d.XtranActive[x] = rng() % 3 == 0;
    d.XtranActive[1 + rng() % 8] = true;
    for (int y = 1; y <= 9; ++y) d.YtranActive[y] = rng() % 3 == 0;
    d.YtranActive[1 + rng() % 3] = true;
    d.MinTerms = 1 + static_cast<int>(rng() % 2);
    // The minimum is 1 or 2 and the maximum lies between it and 3, which keeps the slow per-trial
    // search short.
    d.MaxTerms = std::min(3, d.MinTerms + static_cast<int>(rng() % 3));
    wb.FitCriteria = GetParam().percent;
  }
};

TEST_P(RandomSearchTest, FastFitGivesThePerTrialTableOnAnyThreadCount) {
  Draw();
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  PerTrialSearch(plan);
  for (int threads = 1; threads <= 8; ++threads) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    ExpectSameTable(wb, SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, threads));
    // Small blocks: the workers' trials interleave; one block of the whole
    // search is fitted on the calling thread.
    for (std::int64_t block :
         {std::int64_t{1}, std::int64_t{3}, std::int64_t{17}, plan.EquationsToExamine})
      ExpectSameTable(wb, FastSearch(wb, threads, block));
  }
}

// A part taken up from any point it could have reached (the trials before
// it fitted into a table, as a checkpoint keeps them) ends with the table
// of the per-trial fit, whatever the thread count, the point, and the
// stretches between two saves.
TEST_P(RandomSearchTest, PartsTakenUpFromAnyPointGiveThePerTrialTable) {
  Draw();
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  PerTrialSearch(plan);
  const std::int64_t total = plan.EquationsToExamine;
  const std::vector<std::int64_t> cuts = {0, 1, total / 3, total / 2, total - 1, total};
  for (int threads = 1; threads <= 8; ++threads) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    for (const std::int64_t cut : cuts) {
      if (cut < 0 || cut > total) continue;
      SCOPED_TRACE("taken up at " + std::to_string(cut));
      const SearchColumns columns(wb, wb, wb.Trial, plan, wb.FitCriteria, 1);
      SearchPoint from;
      from.next = cut;
      from.table = SearchRun(columns, wb.FitCriteria, 0, cut, threads).Result();
      std::vector<std::int64_t> saved;
      const SearchTable table = ResumeSearchSlice(
          wb, wb, wb, wb.Trial, wb.Search, 1, 1, threads, from, std::chrono::duration<double>(0),
          [&](const SearchPoint& point) { saved.push_back(point.next); });
      ExpectSameTable(wb, table);
      // Every save is a step forward, and the last is the part's end.
      ASSERT_FALSE(saved.empty());
      EXPECT_TRUE(std::is_sorted(saved.begin(), saved.end()));
      EXPECT_EQ(saved.back(), total);
    }
  }
}

TEST_P(RandomSearchTest, SlicesMergeIntoTheWholeRun) {
  Draw();
  const SearchTable whole = SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 1);
  for (int parts = 1; parts <= 5; ++parts) {
    SCOPED_TRACE("parts " + std::to_string(parts));
    std::vector<SearchTable> tables;
    for (int k = 1; k <= parts; ++k)
      tables.push_back(SearchSlice(wb, wb, wb, wb.Trial, wb.Search, k, parts, 1 + k % 3));
    ExpectSameTables(MergeSearchTables(tables), whole);
    // The merge does not depend on the order of the parts.
    std::reverse(tables.begin(), tables.end());
    ExpectSameTables(MergeSearchTables(tables), whole);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSearchTest,
                         ::testing::Values(RandomCase{1, false}, RandomCase{2, true},
                                           RandomCase{3, false}, RandomCase{4, true},
                                           RandomCase{5, false}, RandomCase{6, true},
                                           RandomCase{7, false}, RandomCase{8, true},
                                           RandomCase{9, false}, RandomCase{10, true},
                                           RandomCase{11, false}, RandomCase{12, true}),
                         [](const auto& item) {
                           return test_support::CaseName(
                               item.index, std::string("seed") + std::to_string(item.param.seed) +
                                               (item.param.percent ? "_percent" : "_total"));
                         });

TEST_F(SearchEngineTest, SlicesCoverTheEnumerationOnce) {
  // Totals of 0 and 1 leave some slices empty, which is why neighbouring starts may be equal
  // below; the largest total lies beyond 32 bits.
  for (std::int64_t total : {std::int64_t{0}, std::int64_t{1}, std::int64_t{7}, std::int64_t{42},
                             std::int64_t{1} << 40}) {
    for (int parts = 1; parts <= 5; ++parts) {
      EXPECT_EQ(SliceStart(total, 1, parts), 0);
      // Slice k ends where slice k + 1 starts. With the first start at 0, the last end at the
      // total and no start going backwards, there can be no gap and no overlap.
      EXPECT_EQ(SliceStart(total, parts + 1, parts), total);
      for (int k = 1; k <= parts; ++k)
        EXPECT_LE(SliceStart(total, k, parts), SliceStart(total, k + 1, parts));
    }
  }
}

// The default definition over 200 points under both criteria, with equal
// figures in the table (a straight line is met exactly by several forms).
TEST_F(SearchEngineTest, TiesKeepEnumerationOrderAcrossThreads) {
  std::vector<std::array<double, 3>> rows;
  for (int k = 1; k <= 200; ++k) rows.push_back({0.05 * k, 1.0 + 0.1 * k, 1.0});
  Weighted(rows);
  for (bool percent : {false, true}) {
    wb.FitCriteria = percent;
    const SearchPlan plan = PlanSearch(wb, wb.Search);
    PerTrialSearch(plan);
    for (int threads : {1, 3, 8}) {
      ExpectSameTable(wb, SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, threads));
      ExpectSameTable(wb, FastSearch(wb, threads, 5));
    }
  }
}

// Each row says which criterion fitted it, as the per-trial fit records it:
// under percent error both the total-error and the percent-error fits of a
// trial are ranked.
TEST_F(SearchEngineTest, FastFitRowsCarryTheirFitsCriterion) {
  PointsOf({1, 1.5, 2, 3, 4, 5, 6.5, 8}, [](double x) { return 2 + 3 / x + 0.01 * x * x; });
  for (bool percent : {false, true}) {
    SCOPED_TRACE(percent);
    wb.FitCriteria = percent;
    PerTrialSearch(PlanSearch(wb, wb.Search));
    const SearchTable table = FastSearch(wb, 3, 7);
    ASSERT_EQ(table.Count, wb.CandidateCount);
    bool both = false;
    for (int r = 1; r <= table.Count; ++r) {
      EXPECT_EQ(table.Rows[r].Row.PercentError, wb.Candidates[r].PercentError) << r;
      EXPECT_EQ(table.Rows[r].Row.PercentError, table.Rows[r].Pass == 1) << r;
      both = both || table.Rows[r].Row.PercentError != table.Rows[1].Row.PercentError;
    }
    EXPECT_EQ(both, percent);
  }
}

// Enough terms and points that the columns are formed by several workers.
// Up to nine terms, on data whose columns hold exact zeros (ln x at x = 1),
// values beyond the range of direct products ((5 10^6)^8) and a zero y:
// the fast fit's plain-arithmetic paths and their guarded fall-backs (in
// the elimination, the fitted values and the bound on the residuals) give
// the per-trial table on any number of threads, under both criteria.
TEST_F(SearchEngineTest, ManyTermsAndEdgeValuesGiveThePerTrialTableOnAnyThreadCount) {
  std::mt19937 rng(2027);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::array<double, 3>> rows;
  for (int k = 1; k <= 36; ++k) {
    const double x = 0.25 + 0.1 * k;
    rows.push_back({x, 2 + 3 / x + 0.05 * x * x + 0.1 * u(rng), k % 7 == 0 ? 2.0 : 1.0});
  }
  rows.push_back({1.0, 4.9, 1.0});
  rows.push_back({5e6, 3.0, 1.0});
  rows.push_back({2.0, 0.0, 1.0});
  rows.push_back({0.02, 150.0, 0.5});
  Weighted(rows);
  SearchDefinition& d = wb.Search;
  d.FunctionActive = {};
  d.XtranActive = {};
  d.YtranActive = {};
  for (int f : {1, 2, 3, 9, 10, 11}) d.FunctionActive[f] = true;
  d.XtranActive[1] = d.XtranActive[2] = true;
  d.YtranActive[1] = d.YtranActive[2] = true;
  d.MinTerms = 1;
  d.MaxTerms = 9;
  for (bool percent : {false, true}) {
    SCOPED_TRACE(percent ? "percent error" : "total error");
    wb.FitCriteria = percent;
    const SearchPlan plan = PlanSearch(wb, wb.Search);
    ASSERT_GE(plan.PairCount, 9);
    PerTrialSearch(plan);
    ASSERT_GT(wb.CandidateCount, 30);
    // Rows of many terms reach the table.
    int many = 0;
    for (int r = 1; r <= wb.CandidateCount; ++r) many += wb.Candidates[r].Nterms >= 6 ? 1 : 0;
    EXPECT_GT(many, 0);
    for (int threads = 1; threads <= 8; ++threads) {
      SCOPED_TRACE("threads " + std::to_string(threads));
      ExpectSameTable(wb, SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, threads));
      for (std::int64_t block : {1, 7}) ExpectSameTable(wb, FastSearch(wb, threads, block));
    }
  }
}

TEST_F(SearchEngineTest, ColumnsFormedByAnyNumberOfWorkersGiveThePerTrialTable) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::array<double, 3>> rows;
  for (int k = 1; k <= 200; ++k) {
    const double x = 0.2 + 0.02 * k;
    rows.push_back({x, 1.5 + std::log(x) * 2 + 0.2 * u(rng), 1.0});
  }
  Weighted(rows);
  wb.Search.FunctionActive.fill(true);
  wb.Search.XtranActive.fill(true);
  wb.Search.YtranActive.fill(true);
  wb.Search.MinTerms = 1;
  wb.Search.MaxTerms = 2;
  for (bool percent : {false, true}) {
    SCOPED_TRACE(percent);
    wb.FitCriteria = percent;
    const SearchPlan plan = PlanSearch(wb, wb.Search);
    ASSERT_GT(plan.PairCount, 40);
    PerTrialSearch(plan);
    for (int column_threads : {1, 2, 5, 8}) {
      SCOPED_TRACE("column workers " + std::to_string(column_threads));
      ExpectSameTable(wb, FastSearch(wb, 4, 64, column_threads));
    }
  }
}

TEST_F(SearchEngineTest, OnePointKeepsThePreviousCorrelationFigures) {
  Points({{2, 3}});
  Define({1, 2}, {1, 2}, {1, 2}, 1, 1);
  wb.Trial.TrialCorrCoeff = 0.25;
  wb.Trial.TrialPctCorr = 0.5;
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  PerTrialSearch(plan);
  ASSERT_GT(wb.CandidateCount, 0);
  EXPECT_EQ(wb.Candidates[1].CorrCoeff, 0.25);
  wb.Trial.TrialCorrCoeff = 0.25;
  wb.Trial.TrialPctCorr = 0.5;
  ExpectSameTable(wb, SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 2));
}

TEST_F(SearchEngineTest, MergeRanksByFigureThenEnumeration) {
  SearchTable a, b;
  a.PercentError = b.PercentError = false;
  TrialEquation t;
  t.TrialNterms = 1;
  t.TrialStdDev = 1.0;
  InsertSearchCandidate(a, t, 5, 0);
  InsertSearchCandidate(b, t, 2, 0);
  t.TrialStdDev = 0.5;
  InsertSearchCandidate(a, t, 9, 0);
  const SearchTable parts[] = {a, b};
  // The deviation 0.5 at index 9 ranks first. The two rows with 1.0 follow by index, 2 before 5,
  // although table a, which holds 5, is passed first.
  const SearchTable m = MergeSearchTables(parts);
  ASSERT_EQ(m.Count, 3);
  EXPECT_EQ(m.Rows[1].Index, 9);
  EXPECT_EQ(m.Rows[2].Index, 2);
  EXPECT_EQ(m.Rows[3].Index, 5);
  // The 61st better row pushes the last out.
  SearchTable full;
  // The deviations fall from 100 to 40, so each new row beats those before it and is accepted. The
  // table holds 60 rows: the 61st insertion drops index 0 and leaves index 1, with 99, at the
  // bottom.
  for (int i = 0; i < 61; ++i) {
    t.TrialStdDev = 100.0 - i;
    EXPECT_EQ(InsertSearchCandidate(full, t, i, 0), true);
  }
  EXPECT_EQ(full.Count, 60);
  EXPECT_EQ(full.Rows[60].Index, 1);
}

struct ExactCase {
  std::string name;
  // A plain function pointer is enough because the lambdas in the cases capture nothing.
  double (*f)(double);
  std::vector<Term> terms;
  std::vector<double> coefs;
};

TEST_F(SearchEngineTest, ExactDataRankTheirFormFirst) {
  const std::vector<ExactCase> cases = {
      {"2 + 3/x", [](double x) { return 2 + 3 / x; }, {{1, 1}, {2, 2}}, {2, 3}},
      {"1 + 2x + 0.5x^2",
       [](double x) { return 1 + 2 * x + 0.5 * x * x; },
       {{1, 1}, {2, 1}, {3, 1}},
       {1, 2, 0.5}},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    PointsOf({1, 1.5, 2, 3, 4, 5, 6.5, 8}, c.f);
    wb.Search = SearchDefinition{};
    const SearchTable table = SearchSlice(wb, wb, wb, wb.Trial, wb.Search, 1, 1, 4);
    ASSERT_GT(table.Count, 0);
    const CandidateRow& best = table.Rows[1].Row;
    EXPECT_EQ(best.Ytran, kTransformX);
    ASSERT_EQ(best.Nterms, static_cast<int>(c.terms.size()));
    for (int i = 1; i <= best.Nterms; ++i) {
      EXPECT_EQ(best.Function[i], c.terms[i - 1].function);
      EXPECT_EQ(best.Xtran[i], c.terms[i - 1].xtran);
      EXPECT_NEAR(best.Coef[i], c.coefs[i - 1], 1e-9);
    }
    EXPECT_NEAR(best.CorrCoeff, 1.0, 1e-12);
  }
}

}  // namespace
}  // namespace velmor::testing
