// The exhaustive search's run without its screens: what its watch is told,
// in order, for either fit, what it leaves in the candidate table and the
// flags, and a stop asked for by the watch.

#include "workbench/fitting/exhaustive_search_run.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fitting_fixture.h"
#include "workbench/fitting/search_slice.h"

namespace velmor::testing {
namespace {

// Writes down what it is told; stops after `stop_after` questions (never
// for -1).
class RecordingWatch : public SearchWatch {
 public:
  void TermsStarting(int n) override { events.push_back("start " + std::to_string(n)); }
  void TermsEnded(int n) override { events.push_back("end " + std::to_string(n)); }
  void Examined(std::int64_t count) override {
    EXPECT_GE(count, examined);  // never goes back
    examined = count;
  }
  void NewBest(const CandidateRow& row) override {
    best = row;
    ++bests;
  }
  void Refresh() override { ++refreshes; }
  bool StopRequested() override { return stop_after >= 0 && ++asked > stop_after; }

  std::vector<std::string> events;
  std::int64_t examined = 0;
  CandidateRow best;
  int bests = 0;
  int refreshes = 0;
  int stop_after = -1;
  int asked = 0;
};

class ExhaustiveSearchRunTest : public FittingTest {
 protected:
  ExhaustiveSearchRunTest() {
    std::vector<std::array<double, 3>> rows;
    for (int i = 1; i <= 12; ++i)
      rows.push_back({double(i), 1.5 + 0.7 * i + 0.05 * std::sin(3.0 * i), 1.0});
    Weighted(rows);
    plan = PlanSearch(wb, wb.Search);
    // An old table and flags the run replaces.
    wb.CandidateCount = 7;
    wb.MathErrorFlag = true;
    wb.NoEquation = true;
    wb.EquationPointer = {0, 5, 4, 3, 2, 1};
    wb.DisplayCurveCount = 3;
  }
  void Run(const SearchOptions& options) {
    ASSERT_TRUE(Runs([&] { RunExhaustiveSearch(wb, wb, wb, wb, wb, wb, plan, options, watch); }));
  }
  SearchPlan plan;
  RecordingWatch watch;
};

TEST_F(ExhaustiveSearchRunTest, EitherFitTellsTheWatchAndFillsTheTable) {
  const struct {
    const char* name;
    SearchOptions options;
  } cases[] = {{"per trial", {1, true}},
               {"fast on one thread", {1, false}},
               {"fast on three threads", {3, false}}};
  ASSERT_EQ(plan.MinTerms, 1);
  ASSERT_EQ(plan.MaxTerms, 3);
  ASSERT_GT(plan.EquationsToExamine, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    watch = RecordingWatch{};
    Run(c.options);
    EXPECT_EQ(watch.events, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2",
                                                      "start 3", "end 3"}));
    EXPECT_EQ(watch.examined, plan.EquationsToExamine);
    EXPECT_GE(watch.refreshes, 3);
    EXPECT_GE(watch.bests, 1);
    // The last best the watch was told of is the table's first row.
    ASSERT_EQ(wb.CandidateCount, kCandidateRows);
    EXPECT_EQ(watch.best.Nterms, wb.Candidates[1].Nterms);
    EXPECT_EQ(watch.best.Ytran, wb.Candidates[1].Ytran);
    EXPECT_EQ(watch.best.StdDev, wb.Candidates[1].StdDev);
    EXPECT_FALSE(wb.NoEquation);
    EXPECT_FALSE(wb.MathErrorFlag);
    EXPECT_EQ(wb.EquationPointer[1], 1);
    EXPECT_EQ(wb.EquationPointer[4], 4);
    EXPECT_EQ(wb.DisplayCurveCount, 3);
  }
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(ExhaustiveSearchRunTest, AStopEndsEachTermCountAfterItsFirstTrial) {
  watch.stop_after = 0;
  Run({1, true});
  EXPECT_EQ(watch.events,
            (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
  EXPECT_EQ(watch.examined, 3);
  EXPECT_EQ(watch.asked, 3);
  EXPECT_GE(wb.CandidateCount, 1);
  EXPECT_LE(wb.CandidateCount, 6);  // each trial twice at most
  EXPECT_FALSE(wb.NoEquation);
}

}  // namespace
}  // namespace velmor::testing
