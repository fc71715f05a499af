// The pattern search of the user-defined fit without a screen: the error
// sums, the sweep and pattern-move rules on cases worked by hand, the check,
// the stop at the display's request, and the search on a whole fit.

#include "workbench/equation/pattern_search.h"

#include <cmath>
#include <string>
#include <vector>

#include "equation_fixture.h"
#include "workbench/equation/constants_display.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"

namespace velmor::testing {
namespace {

struct Point {
  double x, y;
};

class PatternSearchTest : public EquationTest {
 protected:
  PatternSearchTest() { CompileDefaultTransposes(wb); }

  // The user equation, its starting constants C0, C1, ... and the data.
  void Fit(const std::string& equation, const std::vector<double>& start,
           const std::vector<Point>& points) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, equation));
    for (std::size_t c = 0; c < start.size(); ++c) wb.UserConstant[c] = start[c];
    wb.PointCount = static_cast<int>(points.size());
    for (int i = 1; i <= wb.PointCount; ++i) {
      wb.DataSet[kColumnX][i] = points[static_cast<std::size_t>(i - 1)].x;
      wb.DataSet[kColumnY][i] = points[static_cast<std::size_t>(i - 1)].y;
      wb.DataSet[kColumnWeight][i] = 1.0;
    }
    wb.NoData = wb.PointCount == 0;
    PrepareWorkData(wb, wb, wb, wb);
    SortWorkData(wb);
  }
  void Begin() {
    ASSERT_TRUE(StartPatternSearch(wb, wb.Pattern));
    ScoreStartingPoint(wb, wb, wb.Pattern, wb);
  }
  const PatternSearch& p() const { return wb.Pattern; }
};

// Records what the search asks its display to do, and stops when told to.
class RecordingDisplay : public PatternSearchDisplay {
 public:
  explicit RecordingDisplay(const Workbench& wb, int stop_at_check = -1)
      : wb_(wb), stop_at_check_(stop_at_check) {}
  void ShowIteration() override { Log("show"); }
  void RefreshConstants() override { Log("refresh"); }
  bool StopRequested() override {
    Log("check");
    return ++checks_ == stop_at_check_;
  }
  void Stopped() override { Log("stopped"); }
  std::vector<std::string> events;

 private:
  void Log(const char* what) {
    events.push_back(std::string(what) + " " + std::to_string(wb_.Pattern.FitIteration));
  }
  const Workbench& wb_;
  int stop_at_check_;
  int checks_ = 0;
};

TEST_F(PatternSearchTest, StartTakesTheUsedConstantsInOrder) {
  Fit("C7*X + C2 - C4", {1, 1, -2.5, 1, 4, 1, 1, 0.5}, {{1, 1}});
  wb.Pattern.FitStep.fill(0.0);
  wb.ConstantUsed.fill(false);  // a later failed compile; the kept flags count
  ASSERT_TRUE(StartPatternSearch(wb, wb.Pattern));
  EXPECT_EQ(wb.ConstantUsed, wb.ConstantUsedSaved);
  EXPECT_EQ(wb.ConstantCount, 3);
  ASSERT_EQ(p().FitParamCount, 3);
  EXPECT_EQ(p().FitConstant[1], 2);
  EXPECT_EQ(p().FitConstant[2], 4);
  EXPECT_EQ(p().FitConstant[3], 7);
  EXPECT_EQ(p().FitBase[1], -2.5);
  EXPECT_EQ(p().FitScaleRef[1], -2.5);
  EXPECT_EQ(p().FitBase[3], 0.5);
  EXPECT_EQ(p().FitStepScale, 0.5);
  EXPECT_EQ(p().FitIteration, 0);
  for (int k = 1; k <= kFitParams; ++k) EXPECT_EQ(p().FitStep[k], 1.0);
}

TEST_F(PatternSearchTest, NoConstantNoSearch) {
  Fit("X+1", {}, {{1, 1}});
  wb.Pattern.FitIteration = 77;
  EXPECT_FALSE(StartPatternSearch(wb, wb.Pattern));
  EXPECT_EQ(wb.ConstantCount, 0);
  EXPECT_EQ(p().FitIteration, 77);  // nothing beyond the steps is touched
  EXPECT_EQ(p().FitStep[1], 1.0);
}

// Total error sums the squared deviations; percent error the squared
// relative ones, a zero Y measured against the smallest nonzero |Y|. The
// weights play no part.
TEST_F(PatternSearchTest, ErrorSumByCriterion) {
  struct Case {
    bool percent;
    double expected;
  };
  for (const Case& c : {Case{false, 4.0 + 4.0 + 100.0}, Case{true, 0.25 + 0.25 + 1.5625}}) {
    Fit("C0", {2.0}, {{1, 0.0}, {2, 4.0}, {3, -8.0}});
    wb.DataSet[kColumnWeight][3] = 5.0;
    PrepareWorkData(wb, wb, wb, wb);
    wb.FitCriteria = c.percent;
    Begin();
    EXPECT_DOUBLE_EQ(p().FitError, c.expected) << (c.percent ? "percent" : "total");
    EXPECT_DOUBLE_EQ(p().FitBestError, c.expected);
    EXPECT_EQ(p().FitErrorSums, 1);
    EXPECT_FALSE(wb.MathErrorFlag);
  }
}

// Y = C0*X through (1,2) and (2,4), from C0 = 1: the error is 5(C0-2)^2.
TEST_F(PatternSearchTest, FirstChecksWorkedByHand) {
  Fit("C0*X", {1.0}, {{1, 2}, {2, 4}});
  Begin();
  EXPECT_DOUBLE_EQ(p().FitBestError, 5.0);
  RecordingDisplay display(wb);

  // Cycle 1: step (|1| + |1|) * 0.5 = 1; C0 = 2 hits the minimum; the
  // pattern move to 3 fails, so the new base 2 is explored once more; the
  // check halves the steps.
  RunToNextCheck(wb, wb, wb.Pattern, wb, display);
  EXPECT_NEAR(p().FitStep[1], 1.0, 1e-15);
  EXPECT_EQ(p().FitBase[1], 2.0);
  EXPECT_EQ(p().FitTrial[1], 2.0);
  EXPECT_EQ(p().FitError, 0.0);
  EXPECT_EQ(p().FitBestError, 0.0);
  EXPECT_EQ(p().FitIteration, 2);
  EXPECT_EQ(p().FitStepScale, 0.25);
  EXPECT_EQ(p().FitScaleRef[1], 0.5);
  EXPECT_EQ(p().FitPhase, SearchPhase::kPatternMoves);
  // Error sums: the start, 2 (kept), 4, 2 and back at 3, then the base 2
  // and its sweep 3, 1, 2.
  EXPECT_EQ(p().FitErrorSums, 9);
  EXPECT_EQ(display.events,
            (std::vector<std::string>{"show 1", "show 2", "show 2", "refresh 2", "check 2"}));

  // No improvement: the closing check of the cycle halves them again.
  display.events.clear();
  RunToNextCheck(wb, wb, wb.Pattern, wb, display);
  EXPECT_EQ(p().FitStepScale, 0.125);
  EXPECT_EQ(p().FitScaleRef[1], 0.25);
  EXPECT_EQ(p().FitIteration, 2);
  EXPECT_EQ(p().FitPhase, SearchPhase::kCycleStart);
  EXPECT_EQ(display.events, (std::vector<std::string>{"show 2", "refresh 2", "check 2"}));

  // Cycle 2 starts with the step 1e-50 + (0.25 + 2) * 0.125.
  RunToNextCheck(wb, wb, wb.Pattern, wb, display);
  EXPECT_NEAR(p().FitStep[1], 0.28125, 1e-15);
  EXPECT_EQ(p().FitIteration, 3);
  EXPECT_EQ(p().FitBase[1], 2.0);
}

// Y = C0*(1-X) + C1*X through (0,2) and (1,1.2): the error is
// (C0-2)^2 + (C1-1.2)^2. From (1,1) with steps 1, C0 = 2 gives 0.04; C1 = 2
// gives 0.64, worse than that but below the 1.04 the sweep began with, so it
// is kept too.
TEST_F(PatternSearchTest, EveryTrialOfASweepMeetsTheSameBar) {
  Fit("C0*(1-X) + C1*X", {1.0, 1.0}, {{0, 2.0}, {1, 1.2}});
  Begin();
  EXPECT_DOUBLE_EQ(p().FitBestError, 1.04);
  for (int k = 1; k <= 2; ++k) {
    wb.Pattern.FitStep[k] = 1.0;
    wb.Pattern.FitExploreBase[k] = wb.Pattern.FitTrial[k] = 1.0;
  }
  ExploratorySweep(wb, wb, wb.Pattern, wb);
  EXPECT_EQ(p().FitTrial[1], 2.0);
  EXPECT_EQ(p().FitTrial[2], 2.0);
  EXPECT_DOUBLE_EQ(p().FitError, 0.64);
  EXPECT_DOUBLE_EQ(p().FitBestError, 1.04);
  EXPECT_EQ(p().FitErrorSums, 1 + 2);
}

// A sweep that keeps nothing ends on the explored point with its own error
// sum, which the last constant computes again.
TEST_F(PatternSearchTest, FailedSweepEndsOnItsStartingPoint) {
  Fit("C0*(1-X) + C1*X", {2.0, 1.2}, {{0, 2.0}, {1, 1.2}});
  Begin();
  for (int k = 1; k <= 2; ++k) {
    wb.Pattern.FitStep[k] = 0.5;
    wb.Pattern.FitExploreBase[k] = wb.Pattern.FitTrial[k] = wb.Pattern.FitBase[k];
  }
  wb.Pattern.FitError = -1.0;
  ExploratorySweep(wb, wb, wb.Pattern, wb);
  EXPECT_EQ(p().FitTrial[1], 2.0);
  EXPECT_EQ(p().FitTrial[2], 1.2);
  EXPECT_EQ(p().FitError, 0.0);
  EXPECT_EQ(p().FitErrorSums, 1 + 5);
  EXPECT_EQ(wb.UserConstant[0], 2.0);
  EXPECT_EQ(wb.UserConstant[1], 1.2);
}

// From the base (0,0) to the improved trial (1,0.5): the move explores
// around (2,1), twice as far.
TEST_F(PatternSearchTest, PatternMoveDoublesTheLastImprovement) {
  Fit("C0*(1-X) + C1*X", {0.0, 0.0}, {{0, 3.0}, {1, 1.5}});
  Begin();
  auto& s = wb.Pattern;
  s.FitBase[1] = 0.0, s.FitBase[2] = 0.0;
  s.FitTrial[1] = 1.0, s.FitTrial[2] = 0.5;
  s.FitStep[1] = s.FitStep[2] = 0.25;
  ErrorSum(wb, wb, wb.Pattern, wb);  // 4 + 1 at the trial
  RecordingDisplay display(wb);
  PatternMove(wb, wb, wb.Pattern, wb, display);
  EXPECT_EQ(s.FitBase[1], 1.0);
  EXPECT_EQ(s.FitBase[2], 0.5);
  EXPECT_EQ(s.FitExploreBase[1], 2.0);
  EXPECT_EQ(s.FitExploreBase[2], 1.0);
  EXPECT_DOUBLE_EQ(s.FitBestError, 5.0);
  // Around (2,1): 2.25 for C0 and 1.25 for C1, both below 5.
  EXPECT_EQ(s.FitTrial[1], 2.25);
  EXPECT_EQ(s.FitTrial[2], 1.25);
  EXPECT_DOUBLE_EQ(s.FitError, 0.75 * 0.75 + 0.25 * 0.25);
  EXPECT_EQ(display.events, (std::vector<std::string>{"show 1"}));
}

// Every tenth sweep refreshes the constants, whatever else happens.
TEST_F(PatternSearchTest, EveryTenthSweepRefreshesTheConstants) {
  Fit("C0 + C1*X", {1.0, 1.0}, {{1, 1}, {2, 3}, {3, 5}});
  Begin();
  RecordingDisplay display(wb);
  RunSweeps(wb, wb, wb.Pattern, wb, 95, display);
  std::vector<int> refreshed;
  for (const std::string& e : display.events)
    if (e.rfind("refresh ", 0) == 0) refreshed.push_back(std::stoi(e.substr(8)));
  for (int n = 10; n <= 90; n += 10)
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), n), refreshed.end()) << n;
}

// The check ends the search when the display asks: the best point, not the
// last trial, goes into the constants, and nothing runs after it.
TEST_F(PatternSearchTest, StopKeepsTheBasePoint) {
  Fit("C0 + C1*X", {1.0, 1.0}, {{1, 1}, {2, 3}, {3, 5}});
  Begin();
  RecordingDisplay display(wb, 3);
  RunPatternSearch(wb, wb, wb.Pattern, wb, display);
  EXPECT_TRUE(p().FitDone);
  EXPECT_EQ(display.events.back(), "stopped " + std::to_string(p().FitIteration));
  EXPECT_EQ(wb.UserConstant[0], p().FitBase[1]);
  EXPECT_EQ(wb.UserConstant[1], p().FitBase[2]);
  const auto sweeps = p().FitIteration;
  RunToNextCheck(wb, wb, wb.Pattern, wb, display);
  EXPECT_EQ(p().FitIteration, sweeps);
}

// Esc at the first check: one exploration and at most one pattern move.
TEST_F(PatternSearchTest, StopAtTheFirstCheck) {
  Fit("C0*X", {1.0}, {{1, 2}, {2, 4}});
  Begin();
  RecordingDisplay display(wb, 1);
  RunPatternSearch(wb, wb, wb.Pattern, wb, display);
  EXPECT_EQ(p().FitIteration, 2);
  EXPECT_EQ(wb.UserConstant[0], 2.0);
}

TEST_F(PatternSearchTest, SweepLimitEndsTheSearch) {
  Fit("C0*X", {1.0}, {{1, 2}, {2, 4}});
  Begin();
  wb.Pattern.FitIteration = kMaxFitIterations;
  RecordingDisplay display(wb);
  RunPatternSearch(wb, wb, wb.Pattern, wb, display);
  EXPECT_TRUE(p().FitDone);
  EXPECT_GT(p().FitIteration, kMaxFitIterations);
  EXPECT_EQ(display.events.back().rfind("stopped", 0), 0u);
}

// Y = C0 + C1*X on the exact line y = 2x - 1: the search settles on the
// line and the step figures fall as the steps are halved.
TEST_F(PatternSearchTest, StraightLineConvergesWithFallingSteps) {
  Fit("C0 + C1*X", {1.0, 1.0}, {{1, 1}, {2, 3}, {3, 5}});
  Begin();
  std::vector<double> figures;
  for (int cycle = 1; cycle <= 400; ++cycle) {
    RunCycle(wb, wb, wb.Pattern, wb);
    figures.push_back(p().FitStep[2] / std::fabs(p().FitBase[2]));
  }
  EXPECT_NEAR(BestConstant(wb.Pattern, 1), -1.0, 1e-9);
  EXPECT_NEAR(BestConstant(wb.Pattern, 2), 2.0, 1e-9);
  EXPECT_LT(p().FitBestError, 1e-18);
  // Every cycle starts with steps at most as large as those of ten cycles
  // before, and they end far below where they began.
  for (std::size_t i = 10; i < figures.size(); ++i)
    EXPECT_LE(figures[i], figures[i - 10] * 1.0001) << i;
  EXPECT_LT(figures.back(), 1e-12 * figures.front());
  EXPECT_EQ(RelativeStepText(p().FitStep[2], p().FitBase[2]), "0.0000%");
}

// A constant starting at 0 has no reference magnitude: its steps are
// 1e-50 plus half its own tiny value, so it stays near 0 while the other
// constant does the fitting.
TEST_F(PatternSearchTest, ConstantStartingAtZeroStaysNearZero) {
  Fit("C0 + C1*X", {1.0, 0.0}, {{1, 3}, {2, 5}, {3, 7}});
  Begin();
  RunSweeps(wb, wb, wb.Pattern, wb, 2000);
  EXPECT_LT(std::fabs(BestConstant(wb.Pattern, 2)), 1e-30);
  EXPECT_NEAR(BestConstant(wb.Pattern, 1), 5.0, 1e-6);  // the mean of the Y values
}

// Between calls the constants hold the last trial; UseBestConstants puts
// the base point in. A resumed search goes on exactly as an unbroken one.
TEST_F(PatternSearchTest, RunSweepsResumesWhereItStopped) {
  // Near 1.5 exp(0.8 x) + 0.5, within reach of the start 1, 1, 1.
  const std::vector<Point> points{{0, 2.05}, {1, 3.80}, {2, 7.98}, {3, 16.95}, {4, 37.35}};
  Fit("C0*EXP(C1*X)+C2", {1, 1, 1}, points);
  Begin();
  const std::int32_t done = RunSweeps(wb, wb, wb.Pattern, wb, 300);
  EXPECT_GE(done, 300);
  EXPECT_LE(done, 302);
  RunSweeps(wb, wb, wb.Pattern, wb, 300);
  const PatternSearch split = p();

  Fit("C0*EXP(C1*X)+C2", {1, 1, 1}, points);
  Begin();
  RunSweeps(wb, wb, wb.Pattern, wb, split.FitIteration);
  ASSERT_EQ(p().FitIteration, split.FitIteration);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(p().FitBase[k], split.FitBase[k]);
  UseBestConstants(wb.Pattern, wb);
  EXPECT_EQ(wb.UserConstant[0], split.FitBase[1]);
  EXPECT_EQ(wb.UserConstant[2], split.FitBase[3]);
  EXPECT_LT(p().FitBestError, 2.0);  // from about 350 at the start
  EXPECT_NEAR(wb.UserConstant[1], 0.8, 0.1);
}

// The relative step figure: 1000 step / |constant| to two decimals, at most
// 10^7, as its first six characters.
TEST(RelativeStepText, Cases) {
  struct Case {
    double step, constant;
    const char* text;
  };
  for (const Case& c :
       {Case{1.0, 1.0, "1000.0%"}, Case{0.5, -2.0, "250.00%"}, Case{1e-3, 3.0, "0.3300%"},
        Case{0.0, 1.0, "0.0000%"}, Case{1.0, 0.0, "1.0000%"},  // cut at 10^7: 1.000000000E+0007
        Case{1e-9, 1.0, "0.0000%"}}) {
    EXPECT_EQ(RelativeStepText(c.step, c.constant), c.text) << c.step << " / " << c.constant;
  }
}

// The search reads and writes only its records: copies of the working data
// and the equation, with a search and flags of their own, go through the
// same sweeps to the same bits as the workbench.
TEST_F(PatternSearchTest, RunsOnCopiesOfItsRecordsAsOnTheWorkbench) {
  Fit("C0*EXP(C1*X)+C2", {1, 1, 1}, {{0, 2.05}, {1, 3.80}, {2, 7.98}, {3, 16.95}, {4, 37.35}});
  const WorkData work = wb;
  EquationState equation = wb;
  PatternSearch search;
  EvaluationFlags flags;

  Begin();
  RunSweeps(wb, wb, wb.Pattern, wb, 400);
  ASSERT_TRUE(StartPatternSearch(equation, search));
  ScoreStartingPoint(work, equation, search, flags);
  RunSweeps(work, equation, search, flags, 400);

  EXPECT_EQ(search.FitIteration, p().FitIteration);
  EXPECT_EQ(search.FitErrorSums, p().FitErrorSums);
  EXPECT_EQ(search.FitBestError, p().FitBestError);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(search.FitBase[k], p().FitBase[k]) << k;
  EXPECT_EQ(equation.UserConstant, wb.UserConstant);
  EXPECT_EQ(flags.MathErrorFlag, wb.MathErrorFlag);
}

}  // namespace
}  // namespace velmor::testing
