// A search worker's RankedRows against InsertSearchCandidate, the rule it
// stands for: the same figures offered in the same order give the same
// table row for row (index, pass, figures, key) and the same answers to
// "went to place 1", under total and percent error and by key, with ties,
// a full table pushing rows out, and NaN figures and keys that no halving
// may be trusted with.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "workbench/fitting/search_table.h"

namespace velmor::testing {
namespace {

struct Offer {
  double figure;
  double key;
};

struct RankedCase {
  std::string name;
  bool percent_error;
  RankCriterion rank;
  std::vector<Offer> offers;
};

// Figures drawn from a few values (so that many tie), `count` of them.
std::vector<Offer> Offers(unsigned seed, int count, int distinct, double nan_every = 0) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, distinct - 1);
  std::vector<Offer> offers;
  for (int i = 0; i < count; ++i) {
    Offer o{0.25 * pick(random), 0.5 * pick(random)};
    if (nan_every > 0 && i % static_cast<int>(nan_every) == 3) {
      o.figure = std::numeric_limits<double>::quiet_NaN();
      o.key = std::numeric_limits<double>::quiet_NaN();
    }
    offers.push_back(o);
  }
  return offers;
}

// A NaN row among numbers: halving would land on it and miss the rows
// before it.
std::vector<Offer> NaNAmongRows() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Offer> offers;
  for (const double f : {1.0, 2.0, nan, 3.0, 0.5, 2.5, 0.25, nan, 4.0, 0.75})
    offers.push_back({f, f});
  return offers;
}

class RankedRowsTest : public ::testing::TestWithParam<RankedCase> {};

TEST_P(RankedRowsTest, GivesTheTableOfInsertSearchCandidate) {
  const RankedCase& c = GetParam();
  SearchTable table;
  table.PercentError = c.percent_error;
  table.Rank = c.rank;
  RankedRows rows(c.percent_error, c.rank);
  TrialEquation t;
  t.TrialNterms = 1;
  for (std::size_t i = 0; i < c.offers.size(); ++i) {
    t.TrialStdDev = c.offers[i].figure;
    t.TrialPctCorr = c.offers[i].figure;
    t.TrialCoef[1] = static_cast<double>(i);
    const auto index = static_cast<std::int64_t>(i / 2);
    const int pass = static_cast<int>(i % 2);
    const bool first = InsertSearchCandidate(table, t, index, pass, c.offers[i].key);
    ASSERT_EQ(rows.Insert(t, index, pass, c.offers[i].key), first) << "offer " << i;
    ASSERT_EQ(rows.Count(), table.Count) << "offer " << i;
  }
  const SearchTable got = rows.Table();
  EXPECT_EQ(got.PercentError, c.percent_error);
  EXPECT_EQ(got.Rank, c.rank);
  ASSERT_EQ(got.Count, table.Count);
  for (int r = 1; r <= table.Count; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(got.Rows[r].Index, table.Rows[r].Index);
    EXPECT_EQ(got.Rows[r].Pass, table.Rows[r].Pass);
    EXPECT_EQ(got.Rows[r].Row.Coef[1], table.Rows[r].Row.Coef[1]);
    EXPECT_EQ(got.Rows[r].Row.PercentError, table.Rows[r].Row.PercentError);
  }
  // A table in the run's order is its own merge.
  if (rows.InRunOrder()) {
    const SearchTable parts[] = {got};
    const SearchTable merged = MergeSearchTables(parts);
    for (int r = 1; r <= table.Count; ++r) EXPECT_EQ(merged.Rows[r].Index, got.Rows[r].Index);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankedRowsTest,
    ::testing::Values(
        RankedCase{"FewRows", false, RankCriterion::kStdDev, Offers(1, 7, 3)},
        RankedCase{"ManyTiesTotal", false, RankCriterion::kStdDev, Offers(2, 400, 9)},
        RankedCase{"ManyTiesPercent", true, RankCriterion::kStdDev, Offers(3, 400, 9)},
        RankedCase{"DistinctTotal", false, RankCriterion::kStdDev, Offers(4, 300, 100000)},
        RankedCase{"ByKey", false, RankCriterion::kAicc, Offers(5, 400, 7)},
        RankedCase{"NaNFiguresTotal", false, RankCriterion::kStdDev, Offers(6, 300, 8, 17)},
        RankedCase{"NaNFiguresPercent", true, RankCriterion::kStdDev, Offers(7, 300, 8, 5)},
        RankedCase{"NaNAmongRowsTotal", false, RankCriterion::kStdDev, NaNAmongRows()},
        RankedCase{"NaNAmongRowsPercent", true, RankCriterion::kStdDev, NaNAmongRows()},
        RankedCase{"NaNKeys", false, RankCriterion::kBic, Offers(8, 300, 8, 11)}),
    [](const ::testing::TestParamInfo<RankedCase>& each) { return each.param.name; });

}  // namespace
}  // namespace velmor::testing
