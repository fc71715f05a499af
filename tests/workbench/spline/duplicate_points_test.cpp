// Folding points with equal X into one before a spline is built.

#include "workbench/spline/duplicate_points.h"

#include <vector>

#include "spline_fixture.h"
#include "workbench/equation/work_data.h"

namespace velmor::testing {
namespace {

constexpr DuplicateRule kHighest = DuplicateRule::kHighest;
constexpr DuplicateRule kLowest = DuplicateRule::kLowest;
constexpr DuplicateRule kAverage = DuplicateRule::kAverage;

struct Point {
  double x, y, w;
  bool operator==(const Point&) const = default;
};

class DuplicatePointsTest : public SplineTest {
 protected:
  // The working set as it stands, after the data were prepared, sorted and
  // merged under option.
  std::vector<Point> Merged(std::initializer_list<Point> points, DuplicateRule option) {
    wb.PointCount = 0;
    for (const auto& p : points) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = p.x;
      wb.DataSet[kColumnY][wb.PointCount] = p.y;
      wb.DataSet[kColumnWeight][wb.PointCount] = p.w;
    }
    wb.DuplicateOption = option;
    PrepareWorkData(wb, wb, wb, wb);
    SortWorkData(wb);
    MergeEqualX(wb, wb, wb);
    std::vector<Point> out;
    for (int i = 1; i <= wb.WorkCount; ++i) out.push_back({wb.WorkX[i], wb.WorkY[i], wb.WorkW[i]});
    return out;
  }
};

TEST_F(DuplicatePointsTest, EachOptionKeepsOneOrdinatePerAbscissa) {
  struct Case {
    DuplicateRule option;
    std::initializer_list<Point> points;
    std::vector<Point> merged;
  };
  const Case cases[] = {
      // A pair of equal X.
      {kHighest, {{1, 5, 1}, {1, 3, 1}, {2, 4, 1}}, {{1, 5, 1}, {2, 4, 1}}},
      {kLowest, {{1, 5, 1}, {1, 3, 1}, {2, 4, 1}}, {{1, 3, 1}, {2, 4, 1}}},
      {kAverage, {{1, 5, 1}, {1, 3, 1}, {2, 4, 1}}, {{1, 4, 1}, {2, 4, 1}}},
      // A run of three, the extreme in the middle of it.
      {kHighest, {{1, 3, 1}, {1, 9, 1}, {1, 6, 1}, {2, 0, 1}}, {{1, 9, 1}, {2, 0, 1}}},
      {kLowest, {{1, 6, 1}, {1, 3, 1}, {1, 9, 1}, {2, 0, 1}}, {{1, 3, 1}, {2, 0, 1}}},
      {kAverage, {{1, 3, 1}, {1, 9, 1}, {1, 6, 1}, {2, 0, 1}}, {{1, 6, 1}, {2, 0, 1}}},
      // Runs at both ends, unsorted rows; the first point of a run keeps its
      // weight.
      {kAverage,
       {{2, 1, 7}, {0, 2, 5}, {1, 8, 1}, {0, 4, 6}, {2, 2, 8}, {2, 6, 9}},
       {{0, 3, 5}, {1, 8, 1}, {2, 3, 7}}},
      {kHighest,
       {{2, 1, 7}, {0, 2, 5}, {1, 8, 1}, {0, 4, 6}, {2, 2, 8}, {2, 6, 9}},
       {{0, 4, 5}, {1, 8, 1}, {2, 6, 7}}},
      // Nothing to fold.
      {kAverage, {{3, 1, 1}, {1, 2, 1}, {2, 3, 1}}, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}},
      {kLowest, {{1, 2, 1}}, {{1, 2, 1}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(++n));
    EXPECT_EQ(Merged(c.points, c.option), c.merged);
  }
}

TEST_F(DuplicatePointsTest, AllPointsOnOneXBecomeOne) {
  EXPECT_EQ(Merged({{4, 1, 1}, {4, 2, 1}, {4, 6, 1}}, kAverage), (std::vector<Point>{{4, 3, 1}}));
  EXPECT_EQ(Merged({{4, 1, 1}, {4, 2, 1}, {4, 6, 1}}, kLowest), (std::vector<Point>{{4, 1, 1}}));
}

TEST_F(DuplicatePointsTest, TheBuildMergesOnlyTheWorkingSet) {
  Points({{1, 5}, {1, 3}, {2, 4}});
  wb.DuplicateOption = kAverage;
  ASSERT_TRUE(Build('P'));
  EXPECT_EQ(wb.SplineKnotCount, 2);
  EXPECT_DOUBLE_EQ(At(1), 4);
  EXPECT_DOUBLE_EQ(At(1.5), 4);
  // The data table keeps every row.
  EXPECT_EQ(wb.PointCount, 3);
  EXPECT_EQ(wb.DataSet[kColumnY][1], 5);
  EXPECT_EQ(wb.DataSet[kColumnY][2], 3);

  wb.DuplicateOption = kHighest;
  ASSERT_TRUE(Build('P'));
  EXPECT_DOUBLE_EQ(At(1.5), 4.5);
}

TEST_F(DuplicatePointsTest, AMergeCanLeaveTooFewPoints) {
  Points({{1, 1}, {2, 2}, {2, 3}, {3, 1}});
  EXPECT_FALSE(Build('C'));  // three knots remain: the notice waits
  EXPECT_TRUE(ScreenShows("greater than or equal to 4"));
  Key(13);
  ASSERT_TRUE(Build('C'));
  EXPECT_FALSE(wb.SplineReady);
  EXPECT_EQ(wb.SplineKnotCount, 3);
}

}  // namespace
}  // namespace velmor::testing
