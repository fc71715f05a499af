// The report plot's geometry without any drawing: the ticks a person would
// choose, data to page coordinates on linear and logarithmic axes, and the
// band worked out by hand from a covariance.

#include <gtest/gtest.h>

#include <cmath>

#include "workbench/report/axis_ticks_choice.h"
#include "workbench/report/fit_band.h"
#include "workbench/report/page_axis.h"

namespace velmor::report {
namespace {

std::vector<double> Labelled(const AxisTicks& axis) {
  std::vector<double> values;
  for (const AxisTick& t : axis.ticks)
    if (!t.label.empty()) values.push_back(t.value);
  return values;
}

std::vector<std::string> Labels(const AxisTicks& axis) {
  std::vector<std::string> labels;
  for (const AxisTick& t : axis.ticks)
    if (!t.label.empty()) labels.push_back(t.label);
  return labels;
}

TEST(TickChoiceTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double span;
    int wanted;
    double step;
  };
  const Case cases[] = {{10, 5, 2},       {10, 10, 1},    {1, 4, 0.2},   {7.3, 6, 1},
                        {0.03, 6, 0.005}, {2500, 5, 500}, {1e6, 4, 2e5}, {3, 6, 0.5}};
  for (const Case& c : cases)
    EXPECT_NEAR(NiceStep(c.span, c.wanted), c.step, c.step * 1e-12) << c.span << " " << c.wanted;
}

TEST(TickChoiceTest, LinearAxisLabelsStepsInsideThePaddedRange) {
  AxisTicks axis = LinearTicks(0.0, 10.0, 6);
  EXPECT_DOUBLE_EQ(axis.low, -0.4);
  EXPECT_DOUBLE_EQ(axis.high, 10.4);
  EXPECT_EQ(Labelled(axis), (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(Labels(axis), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
  // Minor ticks between them: 4 to a step of 2.
  EXPECT_EQ(axis.ticks.size(), 6u + 5u * 3u);

  axis = LinearTicks(-0.7, 0.7, 6, 0.0);
  EXPECT_EQ(Labels(axis),
            (std::vector<std::string>{"−0.6", "−0.4", "−0.2", "0.0", "0.2", "0.4", "0.6"}));
  // Either order; a range of no width gets room around its value.
  axis = LinearTicks(5.0, 5.0, 4);
  EXPECT_LT(axis.low, 5.0);
  EXPECT_GT(axis.high, 5.0);
  EXPECT_EQ(Labelled(LinearTicks(10.0, 0.0, 6)), Labelled(LinearTicks(0.0, 10.0, 6)));
}

TEST(TickChoiceTest, LabelsReadAsPeopleWriteThem) {
  struct Case {
    double value, step;
    const char* label;
  };
  const Case cases[] = {{0.0, 0.5, "0.0"},       {-1.5, 0.5, "−1.5"}, {250, 50, "250"},
                        {2.5e6, 5e5, "2.5×10⁶"}, {1e6, 5e5, "10⁶"},   {-3e-5, 1e-5, "−3×10⁻⁵"},
                        {0.004, 0.002, "0.004"}, {1e-12, 0.1, "0.0"}};
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.value;
  EXPECT_EQ(DecadeLabel(-3), "10⁻³");
  EXPECT_EQ(DecadeLabel(12), "10¹²");
}

TEST(TickChoiceTest, LogAxisLabelsDecadesWithTheDigitsBetween) {
  const AxisTicks axis = LogTicks(1.0, 1000.0, 6, 0.0);
  EXPECT_TRUE(axis.log);
  EXPECT_EQ(Labels(axis), (std::vector<std::string>{"10⁰", "10¹", "10²", "10³"}));
  // 2..9 in each of the three decades.
  EXPECT_EQ(axis.ticks.size(), 4u + 3u * 8u);
  // Many decades: every third one labelled, no digits between.
  const AxisTicks wide = LogTicks(1e-6, 1e6, 6, 0.0);
  EXPECT_EQ(Labels(wide), (std::vector<std::string>{"10⁻⁶", "10⁻³", "10⁰", "10³", "10⁶"}));
  EXPECT_EQ(wide.ticks.size(), 13u);
  // Less than three decades: 1, 2 and 5.
  EXPECT_EQ(Labelled(LogTicks(2.0, 60.0, 6, 0.0)), (std::vector<double>{2, 5, 10, 20, 50}));
  EXPECT_EQ(Labels(LogTicks(0.5, 10.0, 6, 0.0)),
            (std::vector<std::string>{"0.5", "1", "2", "5", "10"}));
  // Within one decade's digits: linear steps.
  const std::vector<double> short_axis = Labelled(LogTicks(1.2, 1.8, 6, 0.0));
  ASSERT_GE(short_axis.size(), 3u);
  EXPECT_NEAR(short_axis[1] - short_axis[0], 0.1, 1e-12);
}

TEST(PageAxisTest, DataValuesLandOnThePage) {
  const PageAxis x{0.0, 10.0, 100.0, 600.0, false};
  EXPECT_DOUBLE_EQ(x.Map(0.0), 100.0);
  EXPECT_DOUBLE_EQ(x.Map(10.0), 600.0);
  EXPECT_DOUBLE_EQ(x.Map(2.5), 225.0);
  // Y runs up the page.
  const PageAxis y{-1.0, 1.0, 400.0, 50.0, false};
  EXPECT_DOUBLE_EQ(y.Map(-1.0), 400.0);
  EXPECT_DOUBLE_EQ(y.Map(0.5), 137.5);
  // Logarithmic: equal ratios at equal distances; nothing at 0 or below.
  const PageAxis log{1.0, 1000.0, 0.0, 300.0, true};
  EXPECT_NEAR(log.Map(10.0), 100.0, 1e-9);
  EXPECT_NEAR(log.Map(std::sqrt(10.0)), 50.0, 1e-9);
  EXPECT_TRUE(std::isnan(log.Map(0.0)));
  EXPECT_FALSE(log.Holds(-1.0));
  EXPECT_TRUE(log.Holds(1000.0));
}

TEST(BandTest, CovarianceAndHalfWidthWorkedByHand) {
  // A straight line at x = 0, 1, 2, 3: J^T J = [[4, 6], [6, 14]], its
  // inverse [[14, -6], [-6, 4]] / 20; with s^2 = 2 the covariance is
  // [[1.4, -0.6], [-0.6, 0.4]].
  const std::vector<std::vector<double>> rows = {{1, 0}, {1, 1}, {1, 2}, {1, 3}};
  const std::vector<double> c = CovarianceFromDerivatives(rows, {1, 1, 1, 1}, 2.0);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_NEAR(c[0], 1.4, 1e-12);
  EXPECT_NEAR(c[1], -0.6, 1e-12);
  EXPECT_NEAR(c[2], -0.6, 1e-12);
  EXPECT_NEAR(c[3], 0.4, 1e-12);
  // At x = 1: g = (1, 1), g^T C g = 1.4 - 1.2 + 0.4 = 0.6.
  EXPECT_NEAR(BandHalfWidth({1, 1}, c, 3.0, 0.0), 3.0 * std::sqrt(0.6), 1e-12);
  // The prediction band adds the residual variance.
  EXPECT_NEAR(BandHalfWidth({1, 1}, c, 3.0, 2.0), 3.0 * std::sqrt(2.6), 1e-12);
  // Weights count: the point of weight 0 takes no part, the one of weight 2
  // counts twice.
  const std::vector<double> w =
      CovarianceFromDerivatives({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 9}}, {1, 1, 0.5, 2, 0}, 1.0);
  const std::vector<double> twice =
      CovarianceFromDerivatives({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 3}}, {1, 1, 0.5, 1, 1}, 1.0);
  ASSERT_EQ(w.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(w[i], twice[i], 1e-12);
  // A singular system has no covariance.
  EXPECT_TRUE(CovarianceFromDerivatives({{1, 2}, {2, 4}}, {1, 1}, 1.0).empty());
}

}  // namespace
}  // namespace velmor::report
