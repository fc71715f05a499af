/*
 * Checks the statistics reported for a fitted linear combination against figures obtained
 * independently: NIST certified values, a closed-form weighted line, and small cases whose answer
 * is known by hand. Rows of x, y and weight go through the fixture into the data table, FitForm
 * turns them into candidate row 1, and LinearCombinationStatistics reads that row back from the
 * shared workbench. The data must therefore be loaded before the fit, and the fit must come before
 * the statistics. One last case calls ResidualStatistics directly, without a fit.
 */
#include "workbench/fitting/fit_statistics.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fitting_fixture.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/fit_trial.h"

namespace velmor::testing {
namespace {

// The data of a NIST StRD file: the lines after "Data:", each "y x".
std::vector<std::array<double, 3>> NistPoints(const std::string& name) {
  // The path is built from the VELMOR_TEST_DATA macro. ASSERT_TRUE cannot be used in a function
  // that returns a value, so a file that does not open is reported here and gives no rows; the
  // caller's check of the row count then ends the test.
  std::ifstream in(std::string(VELMOR_TEST_DATA) + "/nist/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::array<double, 3>> rows;
  std::string line;
  bool data = false;
  while (std::getline(in, line)) {
    // The search position of 0 makes this a test for a prefix. A repeated heading just sets the
    // flag again.
    if (line.rfind("Data:", 0) == 0) {
      data = true;
      continue;
    }
    std::istringstream fields(line);
    double y = 0, x = 0;
    // The file gives y first, while Weighted unpacks x, y, weight, hence the swap. Lines that do
    // not begin with two numbers, blank ones included, are skipped.
    if (data && fields >> y >> x) rows.push_back({x, y, 1.0});
  }
  return rows;
}

class FitStatisticsTest : public FittingTest {
 protected:
  // Fits common form k by the criterion into an empty table: row 1.
  void FitForm(int k, FitCriterion criterion) {
    // Emptying the table makes the new fit land in row 1; otherwise it would be ranked against the
    // fit before it.
    wb.CandidateCount = 0;
    // Ranking reads this flag, not the criterion argument of FitTrial, so the two are kept in
    // step.
    wb.FitCriteria = criterion == FitCriterion::kPercent;
    // FitTrial takes no equation of its own, so the form has to be loaded into the workbench
    // first.
    LoadCommonForm(wb, k);
    FitTrial(wb, criterion);
    // A failure here leaves just this helper; the calling test goes on.
    ASSERT_EQ(wb.CandidateCount, 1);
  }
};

// Numbers of common forms. The tests rely on the constant term coming first and the slope second
// in the straight lines.
constexpr int kStraightLine = 3;
constexpr int kParabola = 16;
constexpr int kLinearizedExponential = 10;

// NIST certified values: R-squared, residual standard deviation and the
// standard deviations of the estimates, to about 15 digits.
TEST_F(FitStatisticsTest, NorrisMatchesTheCertifiedValues) {
  const auto rows = NistPoints("Norris.dat");
  ASSERT_EQ(rows.size(), 36u);
  Weighted(rows);
  FitForm(kStraightLine, FitCriterion::kTotal);
  const FitStatistics s = LinearCombinationStatistics(wb, 1);
  EXPECT_EQ(s.points, 36);
  EXPECT_EQ(s.parameters, 2);
  // Coef counts from 1 and standard_error from 0, so Coef[1] belongs with standard_error[0].
  EXPECT_NEAR(wb.Candidates[1].Coef[1], -0.262323073774029, 1e-12);
  EXPECT_NEAR(wb.Candidates[1].Coef[2], 1.00211681802045, 1e-13);
  // These figures are optional, so their presence is asserted before they are dereferenced.
  ASSERT_TRUE(s.r_squared && s.residual_sd);
  EXPECT_NEAR(*s.r_squared, 0.999993745883712, 1e-14);
  // This agrees with the residual sum of squares below: 26.6174 / 34 = 0.78286, whose root is
  // 0.8848.
  EXPECT_NEAR(*s.residual_sd, 0.884796396144373, 1e-12);
  ASSERT_EQ(s.standard_error.size(), 2u);
  EXPECT_NEAR(s.standard_error[0], 0.232818234301152, 1e-12);
  EXPECT_NEAR(s.standard_error[1], 0.429796848199937e-03, 1e-15);
  // Residual sum of squares 26.6173985294224 (34 degrees of freedom).
  EXPECT_NEAR(s.sse, 26.6173985294224, 1e-10);
}

TEST_F(FitStatisticsTest, PontiusMatchesTheCertifiedValues) {
  const auto rows = NistPoints("Pontius.dat");
  ASSERT_EQ(rows.size(), 40u);
  Weighted(rows);
  FitForm(kParabola, FitCriterion::kTotal);
  const FitStatistics s = LinearCombinationStatistics(wb, 1);
  EXPECT_EQ(s.points, 40);
  EXPECT_EQ(s.parameters, 3);
  ASSERT_TRUE(s.r_squared && s.residual_sd);
  EXPECT_NEAR(*s.r_squared, 0.999999900178537, 1e-12);
  EXPECT_NEAR(*s.residual_sd, 0.205177424076185e-03, 1e-9);
  ASSERT_EQ(s.standard_error.size(), 3u);
  EXPECT_NEAR(s.standard_error[0], 0.107938612033077e-03, 1e-8);
  EXPECT_NEAR(s.standard_error[1], 0.157817399981659e-09, 1e-13);
  // The tolerances are absolute and shrink with the value: 1e-19 on 4.87e-17 still asks for
  // agreement to about 0.2 percent.
  EXPECT_NEAR(s.standard_error[2], 0.486652849992036e-16, 1e-19);
}

// The weighted straight line by its closed form, in long double: the
// statistics of a straight-line row computed another way.
struct LineFigures {
  long double b0, b1, sse, r2, s, se0, se1;
};

// Three passes: weighted means, centred sums, then residuals from the finished line. The vectors
// must have equal length, with more than two points and some spread in both x and y, or a divisor
// becomes zero.
LineFigures ClosedFormLine(const std::vector<long double>& x, const std::vector<long double>& y,
                           const std::vector<long double>& w) {
  long double sw = 0, swx = 0, swy = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    sw += w[k];
    swx += w[k] * x[k];
    swy += w[k] * y[k];
  }
  const long double mx = swx / sw, my = swy / sw;
  long double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    sxx += w[k] * (x[k] - mx) * (x[k] - mx);
    sxy += w[k] * (x[k] - mx) * (y[k] - my);
    syy += w[k] * (y[k] - my) * (y[k] - my);
  }
  LineFigures f{};
  f.b1 = sxy / sxx;
  f.b0 = my - f.b1 * mx;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const long double r = y[k] - f.b0 - f.b1 * x[k];
    f.sse += w[k] * r * r;
  }
  // The total is taken about the weighted mean, so the weights enter both parts of the ratio.
  f.r2 = 1 - f.sse / syy;
  // Two parameters are estimated, so two degrees of freedom are lost; the weights do not change
  // the count.
  f.s = std::sqrt(f.sse / static_cast<long double>(x.size() - 2));
  f.se1 = f.s / std::sqrt(sxx);
  // The second part grows with the distance of the mean x from 0, where the intercept is read off.
  f.se0 = f.s * std::sqrt(1 / sw + mx * mx / sxx);
  return f;
}

TEST_F(FitStatisticsTest, StraightLinesAgreeWithTheClosedForm) {
  // The weights differ from point to point, so a statistic that ignored them would miss the closed
  // form.
  const std::vector<std::array<double, 3>> rows = {{1, 2.1, 1}, {2, 3.9, 2},  {3, 6.2, 0.5},
                                                   {4, 7.8, 1}, {5, 10.3, 3}, {6, 11.7, 1}};
  Weighted(rows);
  const struct {
    const char* name;
    int form;
    FitCriterion criterion;
  } cases[] = {
      {"straight line, total error", kStraightLine, FitCriterion::kTotal},
      {"straight line, percent error", kStraightLine, FitCriterion::kPercent},
      {"ln(y) line, total error", kLinearizedExponential, FitCriterion::kTotal},
      {"ln(y) line, percent error", kLinearizedExponential, FitCriterion::kPercent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FitForm(c.form, c.criterion);
    const bool log = c.form == kLinearizedExponential;
    std::vector<long double> x, y, w;
    for (const auto& [xk, yk, wk] : rows) {
      // The percent weight below uses this transformed value: for ln 2.1 = 0.742 and weight 1 it
      // is 1 / 0.550 = 1.82.
      const long double yt = log ? std::log(static_cast<long double>(yk)) : yk;
      x.push_back(xk);
      y.push_back(yt);
      // Percent error weighs each point by w / (transformed y)^2.
      w.push_back(c.criterion == FitCriterion::kPercent ? wk / (yt * yt) : wk);
    }
    const LineFigures want = ClosedFormLine(x, y, w);
    const FitStatistics s = LinearCombinationStatistics(wb, 1);
    EXPECT_NEAR(wb.Candidates[1].Coef[1], static_cast<double>(want.b0), 1e-12);
    EXPECT_NEAR(wb.Candidates[1].Coef[2], static_cast<double>(want.b1), 1e-12);
    // The tolerance is relative here because the sum of squares differs in size between the cases.
    EXPECT_NEAR(s.sse, static_cast<double>(want.sse), 1e-12 * static_cast<double>(want.sse));
    ASSERT_TRUE(s.r_squared && s.residual_sd && s.adjusted_r_squared && s.aic);
    EXPECT_NEAR(*s.r_squared, static_cast<double>(want.r2), 1e-13);
    // With 6 points and 2 parameters the factor (n - 1) / (n - p) is 5 / 4.
    EXPECT_NEAR(*s.adjusted_r_squared, 1 - (1 - static_cast<double>(want.r2)) * 5 / 4, 1e-13);
    EXPECT_NEAR(*s.residual_sd, static_cast<double>(want.s), 1e-12);
    // This is n ln(sse / n) + 2p with n = 6 and p = 2.
    EXPECT_NEAR(*s.aic, 6 * std::log(static_cast<double>(want.sse) / 6) + 4, 1e-10);
    ASSERT_EQ(s.standard_error.size(), 2u);
    EXPECT_NEAR(s.standard_error[0], static_cast<double>(want.se0), 1e-12);
    EXPECT_NEAR(s.standard_error[1], static_cast<double>(want.se1), 1e-12);
    // t(0.975, 4 d.f.) = 2.776445105197799.
    EXPECT_NEAR(s.upper95[1] - s.lower95[1], 2 * 2.776445105197799 * want.se1, 1e-11);
    // The width was checked above; the sum shows that the interval is centred on the slope, which
    // fixes both ends.
    EXPECT_NEAR(s.upper95[1] + s.lower95[1], 2 * wb.Candidates[1].Coef[2], 1e-12);
  }
}

TEST_F(FitStatisticsTest, APointOfWeightZeroCountsForNothing) {
  // The fit ignores it, so must n and the degrees of freedom: counted, it
  // made the residual SD, the standard errors and the intervals too small.
  const std::vector<std::array<double, 3>> kept = {
      {1, 2, 1}, {2, 4.1, 1}, {3, 5.9, 1}, {4, 8.2, 1}};
  std::vector<std::array<double, 3>> with_zero = kept;
  // A y of 100 is far off the line, so any influence of this point would show.
  with_zero.push_back({5, 100, 0});
  Weighted(kept);
  FitForm(kStraightLine, FitCriterion::kTotal);
  // Taken before the second fit, which replaces row 1.
  const FitStatistics want = LinearCombinationStatistics(wb, 1);
  Weighted(with_zero);
  FitForm(kStraightLine, FitCriterion::kTotal);
  const FitStatistics s = LinearCombinationStatistics(wb, 1);
  EXPECT_EQ(s.points, 4);
  // Four counted points less two parameters. Counting the fifth would give 3 and shrink the
  // residual SD by sqrt(2/3), to about 0.82 of its value.
  EXPECT_EQ(s.degrees_of_freedom(), 2);
  ASSERT_TRUE(s.residual_sd && s.adjusted_r_squared && s.aic && want.residual_sd);
  EXPECT_NEAR(*s.residual_sd, *want.residual_sd, 1e-12);
  EXPECT_NEAR(*s.adjusted_r_squared, *want.adjusted_r_squared, 1e-12);
  EXPECT_NEAR(*s.aic, *want.aic, 1e-10);
  ASSERT_EQ(s.standard_error.size(), 2u);
  EXPECT_NEAR(s.standard_error[1], want.standard_error[1], 1e-12);
  EXPECT_NEAR(s.upper95[1] - s.lower95[1], want.upper95[1] - want.lower95[1], 1e-11);
}

TEST_F(FitStatisticsTest, FiguresThatCannotBeHadAreMissing) {
  // An exact fit: no AIC (minus infinity); as many points as parameters:
  // no degrees of freedom, so no residual SD, adjusted R2 or intervals.
  Points({{1, 3}, {2, 5}, {3, 7}});
  FitForm(kStraightLine, FitCriterion::kTotal);
  FitStatistics s = LinearCombinationStatistics(wb, 1);
  // The points lie on y = 1 + 2x, and the sum has to be exactly zero, not merely small.
  EXPECT_EQ(s.sse, 0.0);
  EXPECT_FALSE(s.aic);
  // Three points leave one degree of freedom, so this figure exists and is zero.
  ASSERT_TRUE(s.residual_sd);
  EXPECT_EQ(*s.residual_sd, 0.0);

  Points({{1, 3}, {2, 5}});
  FitForm(kStraightLine, FitCriterion::kTotal);
  s = LinearCombinationStatistics(wb, 1);
  EXPECT_EQ(s.degrees_of_freedom(), 0);
  EXPECT_FALSE(s.residual_sd);
  EXPECT_FALSE(s.adjusted_r_squared);
  EXPECT_TRUE(s.standard_error.empty());

  // No spread in Y: no R2.
  s = ResidualStatistics({4, 4, 4}, {4, 4, 5}, {1, 1, 1}, 1);
  // The third pair differs by 1 at weight 1. The constant list is the observed one, which is why
  // R2 has nothing to divide by.
  EXPECT_EQ(s.sse, 1.0);
  EXPECT_FALSE(s.r_squared);
  // Three points less one parameter leave two degrees of freedom.
  EXPECT_TRUE(s.residual_sd);
}

}  // namespace
}  // namespace velmor::testing
