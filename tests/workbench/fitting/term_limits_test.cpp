// The one rule of the search's term limits, as the search file, the search
// menu and the confirmation keep it: 1 <= MinTerms <= MaxTerms <= 9, the
// limit just set standing where they cross.
#include <gtest/gtest.h>

#include "workbench/state/search_definition.h"

namespace velmor {
namespace {

TEST(TermLimits, BothWithinOneToNineAndTheKeptOneStands) {
  struct Case {
    int min, max;
    TermLimit kept;
    int want_min, want_max;
  };
  const Case cases[] = {
      {1, 3, TermLimit::kMin, 1, 3},  {2, 2, TermLimit::kMax, 2, 2},
      {0, 0, TermLimit::kMin, 1, 1},  {-4, 12, TermLimit::kMax, 1, 9},
      {5, 3, TermLimit::kMin, 5, 5},  {5, 3, TermLimit::kMax, 3, 3},
      {12, 0, TermLimit::kMin, 9, 9}, {12, 0, TermLimit::kMax, 1, 1},
      {9, 9, TermLimit::kMax, 9, 9},
  };
  for (const Case& c : cases) {
    SearchDefinition d;
    d.MinTerms = c.min;
    d.MaxTerms = c.max;
    KeepTermLimits(d, c.kept);
    EXPECT_EQ(d.MinTerms, c.want_min) << c.min << ".." << c.max;
    EXPECT_EQ(d.MaxTerms, c.want_max) << c.min << ".." << c.max;
  }
}

}  // namespace
}  // namespace velmor
