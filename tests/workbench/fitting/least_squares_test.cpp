// Weighted least squares of trial equations: exact recovery, weights, the
// percent-error criterion, singular and illegal trials, the quality figures
// and the ranking into the candidate table.

#include <cmath>

#include "fitting_fixture.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/rank_candidate.h"

namespace velmor::testing {
namespace {

// A Term pairs a function code with an X transform code. Transform 1 leaves x as it is, so these
// three stand for the constant, x and x^2, while {2, 2} further down is 1/x.
constexpr Term kOne{1, 1};
constexpr Term kX{2, 1};
constexpr Term kX2{3, 1};

// A test sets the data and the trial equation, in either order, and then calls FitsFirst. Results
// are read from the candidate table, not from the trial.
class LeastSquaresTest : public FittingTest {
 protected:
  // Fits and expects the trial to reach row 1 of an empty table.
  void FitsFirst(FitCriterion criterion) {
    // Emptying the table makes row 1 the row of this fit. With an older row still there, a better
    // earlier fit could hold row 1 and Coef would read that one.
    wb.CandidateCount = 0;
    FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, criterion);
    ASSERT_FALSE(wb.MathErrorFlag);
    ASSERT_EQ(wb.CandidateCount, 1);
    ASSERT_TRUE(wb.Trial.NewBest);
  }
  // Coefficients count from 1, in the order in which the terms were given.
  double Coef(int i) const { return wb.Candidates[1].Coef[i]; }
};

TEST_F(LeastSquaresTest, StraightLineIsRecoveredExactly) {
  // The points lie on y = 2x - 1, so the constant is -1, the slope 2, the deviation 0 and both
  // correlations 1.
  Points({{1, 1}, {2, 3}, {3, 5}});
  Trial(1, {kOne, kX});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_NEAR(Coef(1), -1.0, 1e-12);
  EXPECT_NEAR(Coef(2), 2.0, 1e-12);
  const CandidateRow& r = wb.Candidates[1];
  EXPECT_EQ(r.Nterms, 2);
  EXPECT_EQ(r.Ytran, 1);
  EXPECT_EQ(r.Function[2], 2);
  EXPECT_EQ(r.Xtran[2], 1);
  EXPECT_NEAR(r.StdDev, 0.0, 1e-12);
  EXPECT_NEAR(r.CorrCoeff, 1.0, 1e-12);
  EXPECT_NEAR(r.PctCorr, 1.0, 1e-12);
}

TEST_F(LeastSquaresTest, ExactDataGiveBackTheirCoefficients) {
  // The coefs belong to the equation in the transformed Y and follow the order of terms; f yields
  // the untransformed y. For y = 2 exp(x/2) with Y transform 3, they are ln 2 and 0.5.
  struct Case {
    const char* name;
    int ytran;
    std::vector<Term> terms;
    double (*f)(double);
    std::vector<double> coefs;
  };
  const Case cases[] = {
      {"y = 2 + 3x", 1, {kOne, kX}, [](double x) { return 2 + 3 * x; }, {2, 3}},
      {"y = 1.5x^2 - x", 1, {kX2, kX}, [](double x) { return 1.5 * x * x - x; }, {1.5, -1}},
      {"ln y = ln 2 + x/2",
       3,
       {kOne, kX},
       [](double x) { return 2 * std::exp(0.5 * x); },
       {std::log(2.0), 0.5}},
      {"1/y = 0.25 + 2/x",
       2,
       {kOne, {2, 2}},
       [](double x) { return 1 / (0.25 + 2 / x); },
       {0.25, 2}},
      {"y = 1 - x + 0.5 ln x",
       1,
       {kOne, kX, {10, 1}},
       [](double x) { return 1 - x + 0.5 * std::log(x); },
       {1, -1, 0.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointsOf({0.5, 1, 2, 3, 4.5, 6}, c.f);
    // Trial() takes an initializer list and the terms here are in a vector, so the trial is filled
    // directly. Its arrays start at index 1, hence i + 1.
    wb.Trial.TrialYtran = c.ytran;
    wb.Trial.TrialNterms = static_cast<int>(c.terms.size());
    for (std::size_t i = 0; i < c.terms.size(); ++i) {
      wb.Trial.TrialFunction[i + 1] = c.terms[i].function;
      wb.Trial.TrialXtran[i + 1] = c.terms[i].xtran;
    }
    // Exact data leave no error to weigh, so both criteria must find the same coefficients. The
    // last case has y = 0 at x = 1, so its percent fit also needs the substitute scale for a zero
    // y.
    for (FitCriterion criterion : {FitCriterion::kTotal, FitCriterion::kPercent}) {
      FitsFirst(criterion);
      for (std::size_t i = 0; i < c.coefs.size(); ++i) EXPECT_NEAR(Coef(i + 1), c.coefs[i], 1e-9);
      EXPECT_NEAR(wb.Candidates[1].StdDev, 0.0, 1e-9);
      EXPECT_NEAR(wb.Candidates[1].CorrCoeff, 1.0, 1e-9);
    }
  }
}

TEST_F(LeastSquaresTest, WeightsPullTheFit) {
  Trial(1, {kOne});
  Weighted({{0, 0, 1}, {1, 1, 2}, {2, 0, 1}});
  FitsFirst(FitCriterion::kTotal);
  // The weighted mean: (1*0 + 2*1 + 1*0) / (1 + 2 + 1) = 0.5.
  EXPECT_DOUBLE_EQ(Coef(1), 0.5);
  // Unit weights: the plain mean.
  Points({{0, 0}, {1, 1}, {2, 0}});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_DOUBLE_EQ(Coef(1), 1.0 / 3.0);
}

TEST_F(LeastSquaresTest, PercentErrorWeighsEachPointByItsOwnSize) {
  Trial(1, {kOne});
  Points({{1, 1}, {2, 2}});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_DOUBLE_EQ(Coef(1), 1.5);
  FitsFirst(FitCriterion::kPercent);  // sum(1/y) / sum(1/y^2)
  // (1 + 1/2) / (1 + 1/4) = 1.2: the smaller y pulls harder than in the plain mean of 1.5.
  EXPECT_DOUBLE_EQ(Coef(1), 1.2);
}

TEST_F(LeastSquaresTest, PercentErrorScalesAZeroYByTheSmallestNonzeroY) {
  Trial(1, {kOne});
  Points({{1, 0}, {2, 2}, {3, 4}});
  ASSERT_EQ(wb.WorkYAbsMinNonzero, 2.0);
  FitsFirst(FitCriterion::kPercent);  // Z = 2, 2, 4
  // Each point weighs 1/Z^2, where Z is |y|, or the smallest nonzero |y| if y is 0. That gives
  // 0.75 / 0.5625 = 4/3.
  EXPECT_DOUBLE_EQ(Coef(1), (0.0 / 4 + 2.0 / 4 + 4.0 / 16) / (1.0 / 4 + 1.0 / 4 + 1.0 / 16));
  // The statistics measure the point at y = 0 against 2 as well.
  const double c = Coef(1);
  const double mrel =
      (std::pow(c / 2, 2) + std::pow((c - 2) / 2, 2) + std::pow((c - 4) / 4, 2)) / 3;
  // With c = 4/3 the relative errors are 2/3, -1/3 and -2/3. Their mean square is 1/3, so the
  // figure is sqrt(2/3), about 0.816.
  EXPECT_NEAR(wb.Candidates[1].PctCorr, std::sqrt(1 - mrel), 1e-12);
}

TEST_F(LeastSquaresTest, SingularAndIllegalTrialsAreNotRanked) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<double, double>> points;
    int ytran;
    std::initializer_list<Term> terms;
    // 0 expects the elimination to fail, as when one term's column is a multiple of another's. 1
    // expects sound pivots, the error coming from an illegal transform instead.
    int pivot_ok;  // -1: either way
  };
  const Case cases[] = {
      {"all points at one x", {{3, 1}, {3, 2}, {3, 4}}, 1, {kOne, kX}, 0},
      {"a term repeated", {{1, 1}, {2, 2}, {3, 4}}, 1, {kX, kX}, 0},
      {"ln y with a negative y", {{1, 1}, {2, -2}, {3, 4}}, 3, {kOne, kX}, 1},
      {"1/x at x = 0", {{0, 1}, {2, 2}, {3, 4}}, 1, {kOne, {2, 2}}, -1},
      {"the ln x transform at x = 0", {{0, 1}, {2, 2}, {3, 4}}, 1, {kOne, {2, 3}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Points(c.points);
    Trial(c.ytran, c.terms);
    wb.CandidateCount = 0;
    FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, FitCriterion::kTotal);
    // The one flag reports both kinds of failure; PivotOk tells them apart.
    EXPECT_TRUE(wb.MathErrorFlag);
    if (c.pivot_ok >= 0) {
      EXPECT_EQ(wb.Trial.PivotOk, c.pivot_ok == 1);
    }
    EXPECT_EQ(wb.CandidateCount, 0);
    EXPECT_FALSE(wb.Trial.NewBest);
  }
}

TEST_F(LeastSquaresTest, LnAndExpFunctionsOutsideTheirRangeStillRank) {
  // Their stand-ins (-100, e^+-100) raise no math error: the fit ignores
  // the usable flags.
  const struct {
    const char* name;
    std::initializer_list<std::pair<double, double>> points;
    Term term;
  } cases[] = {
      {"ln(x) at x = 0", {{0, 1}, {2, 2}, {3, 4}}, {10, 1}},
      {"ln(x) at x < 0", {{-1, 1}, {2, 2}, {3, 4}}, {10, 1}},
      {"exp(x) past 100", {{1, 1}, {2, 2}, {150, 4}}, {11, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Points(c.points);
    Trial(1, {kOne, c.term});
    wb.CandidateCount = 0;
    FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, FitCriterion::kTotal);
    // ln as a function, {10, 1}, ranks at x = 0, whereas ln as an X transform, {2, 3}, is refused
    // there in the test above.
    EXPECT_FALSE(wb.MathErrorFlag);
    EXPECT_EQ(wb.CandidateCount, 1);
  }
}

TEST_F(LeastSquaresTest, CorrelationOfFlatFits) {
  Trial(1, {kOne});
  // The fit is the data's mean: no spread of the fitted values.
  Points({{0, 0}, {1, 2}});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_EQ(wb.Candidates[1].CorrCoeff, 0.0);
  // The fitted mean 1 misses both points by 1. The squared errors are divided by the number of
  // points, not by one less: sqrt(2 / 2) = 1.
  EXPECT_DOUBLE_EQ(wb.Candidates[1].StdDev, 1.0);
  EXPECT_DOUBLE_EQ(wb.Candidates[1].PctCorr, std::sqrt(0.75));  // 1/2 off at both
  // ... and no error either.
  Points({{0, 3}, {1, 3}});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_EQ(wb.Candidates[1].CorrCoeff, 1.0);
  // Errors beyond the spread give no negative square.
  Points({{1, 10}, {2, 1}, {3, 10}});
  Trial(1, {kX});
  FitsFirst(FitCriterion::kTotal);
  // The fit is y = 3x with squared errors 49 + 25 + 1 = 75. The fitted values 3, 6, 9 spread only
  // 21 about the data's mean 7, so 1 - 75/21 is below zero and the result is held at 0.
  EXPECT_EQ(wb.Candidates[1].CorrCoeff, 0.0);
}

TEST_F(LeastSquaresTest, OnePointKeepsTheCorrelationsOfTheTrialBefore) {
  Trial(1, {kX});
  Points({{1, 2}, {2, 4.5}, {3, 5.5}});
  FitsFirst(FitCriterion::kTotal);
  const double corr = wb.Trial.TrialCorrCoeff;
  const double pct = wb.Trial.TrialPctCorr;
  EXPECT_GT(wb.Trial.TrialStdDev, 0.0);
  // A line through the origin meets a single point exactly, so the deviation is 0. Both
  // correlations stay as the three-point fit left them and say nothing about this one.
  Points({{2, 5}});
  FitsFirst(FitCriterion::kTotal);
  EXPECT_DOUBLE_EQ(Coef(1), 2.5);
  EXPECT_EQ(wb.Trial.TrialStdDev, 0.0);
  EXPECT_EQ(wb.Trial.TrialCorrCoeff, corr);
  EXPECT_EQ(wb.Trial.TrialPctCorr, pct);
}

// These tests fill in the trial's figures by hand and call InsertCandidate without fitting, so the
// order depends on the chosen numbers alone.
class RankingTest : public FittingTest {
 protected:
  // Ranks a one-term trial whose coefficient tags it.
  void Rank(double tag, double std_dev, double pct = 0.0) {
    // The equation is the same in each call, yet the rows stay separate: ranking does not merge
    // equal equations.
    wb.Trial.TrialNterms = 1;
    wb.Trial.TrialFunction[1] = 2;
    wb.Trial.TrialXtran[1] = 1;
    wb.Trial.TrialCoef[1] = tag;
    wb.Trial.TrialStdDev = std_dev;
    wb.Trial.TrialPctCorr = pct;
    InsertCandidate(wb, wb.FitCriteria);
  }
  std::vector<double> Tags() const {
    std::vector<double> tags;
    for (int r = 1; r <= wb.CandidateCount; ++r) tags.push_back(wb.Candidates[r].Coef[1]);
    return tags;
  }
};

TEST_F(RankingTest, TotalErrorRanksBySmallestDeviationEqualOnesByArrival) {
  wb.FitCriteria = false;
  Rank(1, 0.5);
  EXPECT_TRUE(wb.Trial.NewBest);
  Rank(2, 0.7);
  EXPECT_FALSE(wb.Trial.NewBest);
  Rank(3, 0.1);
  EXPECT_TRUE(wb.Trial.NewBest);
  // A tie goes below the row already there, so tag 4 lands in row 3, behind tag 1, and is no new
  // best.
  Rank(4, 0.5);
  EXPECT_FALSE(wb.Trial.NewBest);
  Rank(5, 0.6);
  EXPECT_EQ(Tags(), (std::vector<double>{3, 1, 4, 5, 2}));
  EXPECT_EQ(wb.Candidates[3].StdDev, 0.5);
}

TEST_F(RankingTest, PercentErrorRanksByLargestPercentCorrelation) {
  wb.FitCriteria = true;
  Rank(1, 0.1, 0.90);
  Rank(2, 0.9, 0.99);
  EXPECT_TRUE(wb.Trial.NewBest);
  // The smallest deviation of the four, yet it ends last: under percent error only the percent
  // correlation counts, and its tie with tag 1 goes to the earlier arrival.
  Rank(3, 0.0, 0.90);
  Rank(4, 0.5, 0.95);
  EXPECT_EQ(Tags(), (std::vector<double>{2, 4, 1, 3}));
}

TEST_F(RankingTest, TheTableKeepsTheBestSixty) {
  wb.FitCriteria = false;
  // Tag and deviation are both k, so row k holds tag k and a shift is easy to see.
  for (int k = 1; k <= 60; ++k) Rank(k, k);
  ASSERT_EQ(wb.CandidateCount, 60);
  Rank(61, 60);  // no better than the last row: dropped
  EXPECT_EQ(wb.CandidateCount, 60);
  EXPECT_EQ(wb.Candidates[60].Coef[1], 60);
  Rank(62, 59.5);  // pushes row 60 out
  EXPECT_EQ(wb.CandidateCount, 60);
  EXPECT_EQ(wb.Candidates[59].Coef[1], 59);
  EXPECT_EQ(wb.Candidates[60].Coef[1], 62);
  // A new first row moves the others down by one: tag 59 reaches row 60 and tag 62 drops out.
  Rank(63, 0.5);
  EXPECT_TRUE(wb.Trial.NewBest);
  EXPECT_EQ(wb.Candidates[1].Coef[1], 63);
  EXPECT_EQ(wb.Candidates[60].Coef[1], 59);
}

TEST_F(FittingTest, ActiveEquationStatisticsForEveryKind) {
  Points({{1, 2}, {2, 4}, {3, 7}});
  // The user equation y = 2x misses the last point by 1.
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "C0*X"));
  wb.UserConstant[0] = 2.0;
  wb.EquationKind = kUserDefined;
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, 1);
  EXPECT_DOUBLE_EQ(wb.Trial.TrialStdDev, std::sqrt(1.0 / 3.0));
  const double mean = 13.0 / 3.0;
  // The spread is that of the fitted values 2, 4, 6 about the mean of the data, 25/3 here, so the
  // correlation is sqrt(1 - 3/25), about 0.938.
  const double ssr = std::pow(2 - mean, 2) + std::pow(4 - mean, 2) + std::pow(6 - mean, 2);
  EXPECT_NEAR(wb.Trial.TrialCorrCoeff, std::sqrt(1 - 1 / ssr), 1e-12);
  // Only the last point is off, by 1 in 7, and its squared relative error is averaged over the
  // three points.
  EXPECT_NEAR(wb.Trial.TrialPctCorr, std::sqrt(1 - 1.0 / 49 / 3), 1e-12);
  // The same line as a candidate row gives the same figures.
  const double corr = wb.Trial.TrialCorrCoeff;
  wb.EquationKind = kLinearCombination;
  Candidate(1, 1, {kX}, {2.0});
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, 1);
  EXPECT_DOUBLE_EQ(wb.Trial.TrialStdDev, std::sqrt(1.0 / 3.0));
  EXPECT_DOUBLE_EQ(wb.Trial.TrialCorrCoeff, corr);
  // Without data nothing is measured.
  wb.NoData = true;
  // The points are still in the table, so the flag alone stops the measuring. The deviation is
  // reset to 0 but the correlation keeps its former value.
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, 1);
  EXPECT_EQ(wb.Trial.TrialStdDev, 0.0);
  EXPECT_DOUBLE_EQ(wb.Trial.TrialCorrCoeff, corr);
}

}  // namespace
}  // namespace velmor::testing
