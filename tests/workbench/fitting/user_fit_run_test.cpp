// How a user-defined fit starts, from the records alone: no constant, more
// constants than points, or a plain start; nothing is shown and no key is
// waited for.

#include "workbench/fitting/user_fit_run.h"

#include <string>

#include "fitting_fixture.h"

namespace velmor::testing {
namespace {

using UserFitRunTest = FittingTest;

TEST_F(UserFitRunTest, HowAFitStarts) {
  struct Case {
    const char* equation;
    std::initializer_list<std::pair<double, double>> points;
    bool started, more_constants_than_points;
  };
  const Case cases[] = {
      {"2*X", {{1, 1}, {2, 3}}, false, false},
      {"C0 + C1*X", {{1, 1}, {2, 3}, {3, 5}}, true, false},
      {"C0 + C1*X", {{1, 1}, {2, 3}}, true, false},
      {"C0 + C1*X + C2*X^2", {{1, 1}, {2, 3}}, true, true},
      {"C3*SIN(C7*X)", {{1, 1}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation + std::string(" over ") + std::to_string(c.points.size()));
    Points(c.points);
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, c.equation));
    wb.EquationKind = kSpline;
    wb.NoEquation = true;
    UserFitStart start;
    ASSERT_TRUE(Runs([&] { start = StartUserFit(wb, wb, wb.Pattern); }));
    EXPECT_EQ(start.started, c.started);
    EXPECT_EQ(start.more_constants_than_points, c.more_constants_than_points);
    // A start makes the user equation active; no start changes nothing.
    EXPECT_EQ(wb.EquationKind, c.started ? kUserDefined : kSpline);
    EXPECT_EQ(wb.NoEquation, !c.started);
  }
  EXPECT_EQ(backend.Bells(), 0);
  EXPECT_FALSE(ScreenShows("FATAL ERROR"));
  EXPECT_FALSE(ScreenShows("EXTREME CAUTION"));
}

}  // namespace
}  // namespace velmor::testing
