// The term limits a search plan takes from its definition: the one rule
// (KeepTermLimits), each brought into 1..9 and the maximum raised to the
// minimum where they cross, as a definition read from a file may have them.

#include <gtest/gtest.h>

#include "workbench/fitting/search_plan.h"
#include "workbench/state/search_definition.h"
#include "workbench/state/work_data.h"

namespace velmor::testing {
namespace {

TEST(SearchTermLimits, ThePlanKeepsToOneToNine) {
  const struct {
    int min, max;
    int plan_min, plan_max;
  } cases[] = {
      {2, 4, 2, 4}, {0, 0, 1, 1}, {-2, 12, 1, 9}, {12, 12, 9, 9}, {5, 3, 5, 5}, {3, 0, 3, 3},
  };
  const WorkData work;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    SearchDefinition d;
    d.MinTerms = c.min;
    d.MaxTerms = c.max;
    SearchPlan plan;
    ScreenSearchData(work, d, plan);
    EXPECT_EQ(plan.MinTerms, c.plan_min);
    EXPECT_EQ(plan.MaxTerms, c.plan_max);
  }
}

}  // namespace
}  // namespace velmor::testing
