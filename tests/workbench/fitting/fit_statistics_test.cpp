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
  void UnitWeights(const std::vector<std::array<double, 2>>& points) {
    std::vector<std::array<double, 3>> rows;
    for (const auto& [x, y] : points) rows.push_back({x, y, 1.0});
    Weighted(rows);
  }
  // Fits common form k by the criterion into an empty table: row 1.
  void FitForm(int k, FitCriterion criterion) {
    wb.CandidateCount = 0;
    wb.FitCriteria = criterion == FitCriterion::kPercent;
    LoadCommonForm(wb.Trial, k);
    FitTrial(wb, wb, wb, wb, wb.MathErrorFlag, criterion);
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
  const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_EQ(s.points, 36);
  EXPECT_EQ(s.parameters, 2);
  EXPECT_NEAR(wb.Candidates[1].Coef[1], -0.262323073774029, 1e-12);
  EXPECT_NEAR(wb.Candidates[1].Coef[2], 1.00211681802045, 1e-13);
  ASSERT_TRUE(s.r_squared && s.residual_sd);
  EXPECT_NEAR(*s.r_squared, 0.999993745883712, 1e-14);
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
  const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_EQ(s.points, 40);
  EXPECT_EQ(s.parameters, 3);
  ASSERT_TRUE(s.r_squared && s.residual_sd);
  EXPECT_NEAR(*s.r_squared, 0.999999900178537, 1e-12);
  EXPECT_NEAR(*s.residual_sd, 0.205177424076185e-03, 1e-9);
  ASSERT_EQ(s.standard_error.size(), 3u);
  EXPECT_NEAR(s.standard_error[0], 0.107938612033077e-03, 1e-8);
  EXPECT_NEAR(s.standard_error[1], 0.157817399981659e-09, 1e-13);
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
      const long double yt = log ? std::log(static_cast<long double>(yk)) : yk;
      x.push_back(xk);
      y.push_back(yt);
      // Percent error weighs each point by w / (transformed y)^2.
      w.push_back(c.criterion == FitCriterion::kPercent ? wk / (yt * yt) : wk);
    }
    const LineFigures want = ClosedFormLine(x, y, w);
    const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
    EXPECT_NEAR(wb.Candidates[1].Coef[1], static_cast<double>(want.b0), 1e-12);
    EXPECT_NEAR(wb.Candidates[1].Coef[2], static_cast<double>(want.b1), 1e-12);
    // The figures are of the data's Y; on y itself under total error that
    // is the problem solved.
    if (!log && c.criterion == FitCriterion::kTotal) {
      EXPECT_NEAR(s.sse, static_cast<double>(want.sse), 1e-12 * static_cast<double>(want.sse));
      ASSERT_TRUE(s.r_squared && s.residual_sd && s.adjusted_r_squared && s.aic);
      EXPECT_NEAR(*s.r_squared, static_cast<double>(want.r2), 1e-13);
      EXPECT_NEAR(*s.adjusted_r_squared, 1 - (1 - static_cast<double>(want.r2)) * 5 / 4, 1e-13);
      EXPECT_NEAR(*s.residual_sd, static_cast<double>(want.s), 1e-12);
      EXPECT_NEAR(*s.aic, 6 * std::log(static_cast<double>(want.sse) / 6) + 4, 1e-10);
    }
    // The coefficients' errors stay those of the problem solved.
    ASSERT_EQ(s.standard_error.size(), 2u);
    EXPECT_NEAR(s.standard_error[0], static_cast<double>(want.se0), 1e-12);
    EXPECT_NEAR(s.standard_error[1], static_cast<double>(want.se1), 1e-12);
    // t(0.975, 4 d.f.) = 2.776445105197799.
    EXPECT_NEAR(s.upper95[1] - s.lower95[1], 2 * 2.776445105197799 * want.se1, 1e-11);
    EXPECT_NEAR(s.upper95[1] + s.lower95[1], 2 * wb.Candidates[1].Coef[2], 1e-12);
  }
}

TEST_F(FitStatisticsTest, APointOfWeightZeroCountsForNothing) {
  // The fit ignores it, so must n and the degrees of freedom: counted, it
  // made the residual SD, the standard errors and the intervals too small.
  const std::vector<std::array<double, 3>> kept = {
      {1, 2, 1}, {2, 4.1, 1}, {3, 5.9, 1}, {4, 8.2, 1}};
  std::vector<std::array<double, 3>> with_zero = kept;
  with_zero.push_back({5, 100, 0});
  Weighted(kept);
  FitForm(kStraightLine, FitCriterion::kTotal);
  const FitStatistics want = LinearCombinationStatistics(wb, wb, 1, false);
  Weighted(with_zero);
  FitForm(kStraightLine, FitCriterion::kTotal);
  const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_EQ(s.points, 4);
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
  FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_EQ(s.sse, 0.0);
  EXPECT_FALSE(s.aic);
  ASSERT_TRUE(s.residual_sd);
  EXPECT_EQ(*s.residual_sd, 0.0);

  Points({{1, 3}, {2, 5}});
  FitForm(kStraightLine, FitCriterion::kTotal);
  s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_EQ(s.degrees_of_freedom(), 0);
  EXPECT_FALSE(s.residual_sd);
  EXPECT_FALSE(s.adjusted_r_squared);
  EXPECT_TRUE(s.standard_error.empty());

  // No spread in Y: no R2.
  s = ResidualStatistics({4, 4, 4}, {4, 4, 5}, {1, 1, 1}, 1);
  EXPECT_EQ(s.sse, 1.0);
  EXPECT_FALSE(s.r_squared);
  EXPECT_TRUE(s.residual_sd);
}

// The figures of transformed forms are those of the back-transformed
// fitted values in the data's Y, so rows of one table compare. Reference
// values by an independent computation (least squares in the transformed
// Y, then every figure from y - yhat, PRESS by refitting without each
// point in turn).
TEST_F(FitStatisticsTest, TransformedFormsAreMeasuredInTheDatasY) {
  constexpr int kLinearizedPower = 8;
  constexpr int kReciprocalStraightLine = 5;
  const struct {
    const char* name;
    int form;
    std::vector<std::array<double, 2>> points;
    double c1, c2, sse, r2, aic, aicc, bic, press;
  } cases[] = {
      {"ln(y) = c1 + c2 ln(x)",
       kLinearizedPower,
       {{1, 2.1}, {2, 7.9}, {3, 18.5}, {4, 31.0}, {5, 52.0}},
       0.7237038202750288,
       1.982934523551042,
       5.043428906683569,
       0.9968232770394152,
       4.043241384757294,
       10.043241384757295,
       3.2621172096254947,
       14.94588822036207},
      {"1/y = c1 + c2 x",
       kReciprocalStraightLine,
       {{1, 1.0}, {2, 0.52}, {3, 0.34}, {4, 0.26}, {5, 0.2}},
       -0.0348416289592763,
       0.9923076923076922,
       0.0020670020716930487,
       0.9950445865178054,
       -34.95546954223322,
       -28.955469542233217,
       -35.73659371736502,
       0.014386231001813694},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UnitWeights(c.points);
    FitForm(c.form, FitCriterion::kTotal);
    const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
    EXPECT_NEAR(wb.Candidates[1].Coef[1], c.c1, 1e-12);
    EXPECT_NEAR(wb.Candidates[1].Coef[2], c.c2, 1e-12);
    EXPECT_FALSE(s.uncentred);
    EXPECT_NEAR(s.sse, c.sse, 1e-12 * c.sse);
    ASSERT_TRUE(s.r_squared && s.aic && s.aicc && s.bic && s.press);
    EXPECT_NEAR(*s.r_squared, c.r2, 1e-12);
    EXPECT_NEAR(*s.aic, c.aic, 1e-10);
    EXPECT_NEAR(*s.aicc, c.aicc, 1e-10);
    EXPECT_NEAR(*s.bic, c.bic, 1e-10);
    EXPECT_NEAR(*s.press, c.press, 1e-10 * c.press);
  }
  // The reciprocal line's standard errors are of 1/y, the Y it fitted.
  const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  ASSERT_EQ(s.standard_error.size(), 2u);
  EXPECT_NEAR(s.standard_error[0], 0.0758279781547866, 1e-12);
  EXPECT_NEAR(s.standard_error[1], 0.022862995650062994, 1e-12);
}

// A line through the origin: R2 about zero, as NIST certifies it for its
// NoInt1 and NoInt2 data (R2 0.999365492298663 and 0.993348115299335).
TEST_F(FitStatisticsTest, ALineThroughTheOriginHasTheUncentredR2) {
  constexpr int kLineThroughOrigin = 1;
  std::vector<std::array<double, 2>> noint1;
  for (int k = 0; k <= 10; ++k) noint1.push_back({60.0 + k, 130.0 + k});
  const struct {
    std::vector<std::array<double, 2>> points;
    double b1, r2, sd;
  } cases[] = {
      {noint1, 2.07438016528926, 0.999365492298663, 3.56753034006338},
      {{{4, 3}, {5, 4}, {6, 4}}, 0.727272727272727, 0.993348115299335, 0.369274472937998},
  };
  for (const auto& c : cases) {
    UnitWeights(c.points);
    FitForm(kLineThroughOrigin, FitCriterion::kTotal);
    const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
    EXPECT_NEAR(wb.Candidates[1].Coef[1], c.b1, 1e-13);
    EXPECT_TRUE(s.uncentred);
    ASSERT_TRUE(s.r_squared && s.residual_sd && s.adjusted_r_squared);
    EXPECT_NEAR(*s.r_squared, c.r2, 1e-13);
    EXPECT_NEAR(*s.residual_sd, c.sd, 1e-12);
    const int n = static_cast<int>(c.points.size());
    EXPECT_NEAR(*s.adjusted_r_squared, 1 - (1 - c.r2) * n / (n - 1), 1e-13);
  }
  // With a constant term the R2 is about the mean again.
  FitForm(kStraightLine, FitCriterion::kTotal);
  EXPECT_FALSE(LinearCombinationStatistics(wb, wb, 1, false).uncentred);
}

TEST_F(FitStatisticsTest, ExactFitsHaveNoInformationCriteria) {
  // y = 2x - 1 whose fit leaves rounding residue, not an exact zero.
  Points({{0.1, -0.8}, {0.7, 0.4}, {1.3, 1.6}, {2.9, 4.8}, {3.3, 5.6}});
  FitForm(kParabola, FitCriterion::kTotal);
  const FitStatistics s = LinearCombinationStatistics(wb, wb, 1, false);
  EXPECT_TRUE(s.exact);
  EXPECT_FALSE(s.aic);
  EXPECT_FALSE(s.aicc);
  EXPECT_FALSE(s.bic);
  // The same for figures of fitted values given directly (a spline).
  const FitStatistics r = ResidualStatistics({1, 2, 3}, {1, 2, 3 + 1e-15}, {1, 1, 1}, 3);
  EXPECT_TRUE(r.exact);
  EXPECT_FALSE(r.aic);
  EXPECT_FALSE(ResidualStatistics({1, 2, 3}, {1, 2, 3.001}, {1, 1, 1}, 1).exact);
}

TEST_F(FitStatisticsTest, ATermThatContributesNothingMarksTheFitDegenerate) {
  CandidateRow row;
  row.Ytran = kTransformX;
  row.Nterms = 2;
  row.Function[1] = 2;  // x
  row.Xtran[1] = 1;
  row.Function[2] = 11;  // exp(x)
  row.Xtran[2] = 1;
  row.Coef[1] = 2.0;
  row.Coef[2] = 1e-33;
  Points({{1, 2}, {2, 4.1}, {3, 5.9}, {4, 8}});
  EXPECT_TRUE(CombinationStatistics(WorkPoints(wb), row, false).degenerate);
  row.Coef[2] = 1e-3;
  EXPECT_FALSE(CombinationStatistics(WorkPoints(wb), row, false).degenerate);
  // ln(x) at x = 0 enters as the replacement -100: the point is named.
  row.Function[2] = 10;
  Points({{0, 2}, {1, 2}, {2, 4.1}, {3, 5.9}});
  EXPECT_EQ(CombinationStatistics(WorkPoints(wb), row, false).guarded_points, std::vector<int>{1});
}

}  // namespace
}  // namespace velmor::testing
