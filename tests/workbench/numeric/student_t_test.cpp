/*
 * Checks the Student t quantile and cumulative functions against tabulated points, in both
 * directions, and against the symmetry of the distribution about zero.
 */
#include "workbench/numeric/student_t.h"

#include <gtest/gtest.h>

namespace velmor::testing {
namespace {

// Two-sided 95 % points from published tables of the t distribution.
TEST(StudentT, QuantilesMatchPublishedTables) {
  const struct {
    int df;
    double t975;
  } table[] = {
      {1, 12.706204736174698}, {2, 4.302652729749464},  {3, 3.182446305284263},
      {4, 2.776445105197799},  {10, 2.228138851986274}, {30, 2.042272456301238},
      {34, 2.032244509317718}, {37, 2.026192463029111}, {1000, 1.962339080826408},
  };
  for (const auto& row : table) {
    // The tolerance is relative because the points range from about 2 to 12.7; for one degree of
    // freedom it allows about 1.3e-10.
    EXPECT_NEAR(StudentTQuantile(0.975, row.df), row.t975, 1e-11 * row.t975) << row.df;
    EXPECT_NEAR(StudentTQuantile(0.025, row.df), -row.t975, 1e-11 * row.t975) << row.df;
    EXPECT_NEAR(StudentTCdf(row.t975, row.df), 0.975, 1e-13) << row.df;
  }
  // The median is compared exactly, so no rounding residue is accepted there.
  EXPECT_EQ(StudentTQuantile(0.5, 7), 0.0);
  EXPECT_NEAR(StudentTQuantile(0.995, 5), 4.032142983557536, 1e-10);
}

TEST(StudentT, CdfIsSymmetric) {
  for (int df : {1, 2, 5, 40})
    for (double t : {0.0, 0.3, 1.0, 2.5, 10.0})
      EXPECT_NEAR(StudentTCdf(t, df) + StudentTCdf(-t, df), 1.0, 1e-14) << df << " " << t;
}

}  // namespace
}  // namespace velmor::testing
