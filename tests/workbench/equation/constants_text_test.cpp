// The lines of the constants box from the equation's records alone: the
// used constants in order, each step taken from its own search entry.

#include "workbench/equation/constants_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmor::testing {
namespace {

TEST(ConstantLines, UsedConstantsInOrderWithTheirOwnSteps) {
  EquationState equation;
  equation.ConstantUsed[0] = equation.ConstantUsed[3] = equation.ConstantUsed[9] = true;
  equation.UserConstant[0] = 2.0;
  equation.UserConstant[1] = 7.0;  // not used: no line
  equation.UserConstant[3] = -0.5;
  equation.UserConstant[9] = 0.0;
  PatternSearch search;
  // Entries 1..3 stand for C0, C3 and C9.
  search.FitStep[1] = 1.0;
  search.FitStep[2] = 0.5;
  search.FitStep[3] = 1.0;
  search.FitStep[4] = 99.0;  // no fourth constant

  const struct {
    bool with_steps;
    std::vector<const char*> values;
  } cases[] = {
      {false, {"2.0000000000", "-0.5000000000", "0.0000000000"}},
      {true, {"2.0000000000 +/- 500.00%", "-0.5000000000 +/- 1000.0%", "0.0000000000 +/- 1.0000%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.with_steps);
    const std::vector<ConstantLine> lines = ConstantLines(equation, search, c.with_steps);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "c0");
    EXPECT_EQ(lines[1].name, "c3");
    EXPECT_EQ(lines[2].name, "c9");
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k].value, c.values[k]) << k;
  }
}

TEST(ConstantLines, AnEquationWithoutConstantsHasNoLine) {
  EXPECT_TRUE(ConstantLines(EquationState{}, PatternSearch{}, true).empty());
}

}  // namespace
}  // namespace velmor::testing
