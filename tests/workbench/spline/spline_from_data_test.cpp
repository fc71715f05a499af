// A spline build from the data as the computation returns it: ready or
// not, the points of distinct X it had and the fewest its kind takes, with
// nothing shown, sounded or waited for.

#include "workbench/spline/spline_from_data.h"

#include <string>

#include "spline_fixture.h"

namespace velmor::testing {
namespace {

using SplineFromDataTest = SplineTest;

TEST_F(SplineFromDataTest, WhatABuildComesTo) {
  struct Case {
    SplineKind kind;
    std::initializer_list<std::pair<double, double>> points;
    bool ready;
    int distinct, least;
  };
  const Case cases[] = {
      {SplineKind::kPointToPoint, {}, false, 0, 2},
      {SplineKind::kPointToPoint, {{1, 1}}, false, 1, 2},
      {SplineKind::kPointToPoint, {{1, 1}, {2, 3}}, true, 2, 2},
      {SplineKind::kCubic, {{1, 1}, {2, 0}, {3, 5}}, false, 3, 4},
      {SplineKind::kCubic, {{1, 1}, {2, 0}, {3, 5}, {4, 2}}, true, 4, 4},
      {SplineKind::kTensioned, {{1, 1}, {2, 0}, {3, 5}, {4, 2}}, true, 4, 4},
      // Five rows, but two pairs share an X: three points once merged.
      {SplineKind::kCubic, {{1, 1}, {1, 2}, {2, 0}, {3, 5}, {3, 4}}, false, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " with " +
                 std::to_string(c.points.size()));
    Points(c.points);
    wb.NoEquation = false;
    SplineBuild build;
    ASSERT_TRUE(Runs([&] { build = BuildSplineFromData(wb, wb, wb, wb, wb, wb, c.kind); }));
    EXPECT_EQ(build.ready, c.ready);
    EXPECT_EQ(build.points, c.distinct);
    EXPECT_EQ(build.least, c.least);
    EXPECT_EQ(build.TooFewPoints(), !c.ready);
    EXPECT_EQ(wb.SplineReady, c.ready);
    EXPECT_EQ(wb.NoEquation, !c.ready);
  }
  EXPECT_EQ(backend.Bells(), 0);
  EXPECT_FALSE(ScreenShows("FATAL ERROR"));
  EXPECT_FALSE(ScreenShows("Working"));
}

}  // namespace
}  // namespace velmor::testing
