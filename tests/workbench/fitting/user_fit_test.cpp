// The user-defined fit on its search screen, driven with keys on the
// headless console: the notices before the search, the screen, the end on
// Esc, and how often the screen reaches the terminal.

#include "workbench/fitting/user_fit.h"

#include <chrono>
#include <string>

#include "fitting_fixture.h"
#include "workbench/equation/constants_display.h"
#include "workbench/equation/pattern_search.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/user_fit_run.h"
#include "workbench/fitting/user_fit_screen.h"
#include "workbench/numeric/number_format.h"

namespace velmor::testing {
namespace {

class UserFitTest : public FittingTest {
 protected:
  UserFitTest() { wb.MenuGroup = 'M'; }
  void Equation(const std::string& text) {
    ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, text));
    wb.EquationKind = kUserDefined;
    wb.NoEquation = false;
  }
  // Esc while the search runs (seen at the first check), then a key for the
  // closing prompt.
  void EscThenKey() {
    backend.TypeAhead("\x1b");
    Key(' ');
  }
  std::string Trimmed(std::string text) const {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.substr(text.find_first_not_of(' '));
  }
};

TEST_F(UserFitTest, EscAtTheFirstDisplayEndsWithTheBestPointOnTheScreen) {
  Points({{1, 1}, {2, 3}, {3, 5}});
  Equation("C0 + C1*X");
  backend.TypeAhead("\x1b");
  const int waited = backend.MillisecondsWaited();
  EXPECT_FALSE(Runs([&] { UserFit(wb); }));               // waits at the closing prompt
  EXPECT_GE(backend.MillisecondsWaited(), waited + 200);  // the chirp
  EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));

  const PatternSearch& p = wb.Pattern;
  EXPECT_GE(p.FitIteration, 1);
  EXPECT_LE(p.FitIteration, 2);
  EXPECT_EQ(wb.UserConstant[0], p.FitBase[1]);
  EXPECT_EQ(wb.UserConstant[1], p.FitBase[2]);

  EXPECT_EQ(Cells(1, 23, 58), " SEARCHING FOR BEST CONSTANT VALUES ");
  EXPECT_EQ(Cells(25, 32, 48), " Hit Esc to Exit ");
  EXPECT_EQ(Cells(25, 1, 2), "╚═");
  EXPECT_EQ(Cells(9, 17, 63), "TOTAL ERROR is being used to fit above equation");
  EXPECT_EQ(Cells(5, 8, 18), "C0 + C1*X  ");
  // The constants: final values, their step figures, the iteration.
  const std::string it = std::to_string(p.FitIteration);
  EXPECT_EQ(Cells(11, 6, 30 + static_cast<int>(it.size())), "Constants at Iteration # " + it);
  for (int k = 1; k <= 2; ++k) {
    const std::string value =
        Trimmed(NumberText(p.FitBase[k])) + " +/- " + RelativeStepText(p.FitStep[k], p.FitBase[k]);
    EXPECT_EQ(Trimmed(Cells(12 + k, 14, 45)), value) << k;
    EXPECT_EQ(Cells(12 + k, 6, 7), "c" + std::to_string(k - 1));
  }
  // The correlation coefficient of the final constants and the sweep count.
  EXPECT_EQ(Cells(11, 53, 75), "Correlation Coefficient");
  EXPECT_EQ(Trimmed(Cells(13, 53, 76)), Trimmed(NumberText(wb.Trial.TrialCorrCoeff)));
  EXPECT_LT(wb.Trial.TrialCorrCoeff, 1.0);
  EXPECT_EQ(Cells(18, 53, 68), "Iteration Number");
  EXPECT_EQ(Cells(20, 53, 62), it + std::string(10 - it.size(), ' '));

  // The fitted equation is the active one.
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.EquationKind, kUserDefined);
  EXPECT_DOUBLE_EQ(EvaluateActive(ActiveEquationOf(wb), wb, 1, 2.0),
                   p.FitBase[1] + 2.0 * p.FitBase[2]);
}

TEST_F(UserFitTest, NoConstantIsAFatalError) {
  Points({{1, 1}, {2, 3}});
  Equation("X+1");
  wb.NoEquation = true;
  wb.Pattern.FitIteration = 5;
  EXPECT_FALSE(Runs([&] { UserFit(wb); }));     // waits under the notice
  EXPECT_EQ(Cells(12, 34, 44), "FATAL ERROR");  // centred in the box from column 21
  EXPECT_TRUE(ScreenShows("A curve fit can NOT be performed"));
  EXPECT_TRUE(ScreenShows("There are no constants (C0-C9)"));
  EXPECT_TRUE(ScreenShows("specified within the equation"));
  EXPECT_EQ(At(22, 14).Background(), 7);  // reverse colours
  EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));
  Key(' ');
  EXPECT_TRUE(Runs([&] { UserFit(wb); }));
  EXPECT_EQ(wb.Pattern.FitIteration, 5);  // no search
  EXPECT_TRUE(wb.NoEquation);
}

TEST_F(UserFitTest, MoreConstantsThanPointsWarnsAndStillSearches) {
  Points({{2, 4}});
  Equation("C0 + C1*X");
  EXPECT_FALSE(Runs([&] { UserFit(wb); }));
  EXPECT_TRUE(ScreenShows("EXTREME CAUTION"));
  EXPECT_TRUE(ScreenShows("The results of this curvefit"));
  EXPECT_TRUE(ScreenShows("equation than points to be fitted"));

  Key(' ');
  EscThenKey();
  EXPECT_TRUE(Runs([&] { UserFit(wb); }));
  EXPECT_GE(wb.Pattern.FitIteration, 1);
  EXPECT_TRUE(wb.Pattern.FitDone);
  // The screen was drawn again over the notice.
  EXPECT_FALSE(ScreenShows("EXTREME CAUTION"));
  EXPECT_EQ(Cells(1, 23, 58), " SEARCHING FOR BEST CONSTANT VALUES ");
}

// Y from 1 to 100 under total error: the advice comes first, and the
// answer Y switches the search to percent error.
TEST_F(UserFitTest, YSpanAdviceCanSwitchToPercentError) {
  Points({{1, 1}, {2, 10}, {3, 100}});
  Equation("C0*EXP(C1*X)");
  wb.FitCriteria = false;
  Key('y');
  backend.TypeAhead("\x1b");
  EXPECT_FALSE(Runs([&] { UserFit(wb); }));
  EXPECT_TRUE(wb.FitCriteria);
  EXPECT_EQ(Cells(9, 16, 64), "PERCENT ERROR is being used to fit above equation");
  EXPECT_EQ(Trimmed(Cells(13, 53, 76)), Trimmed(NumberText(wb.Trial.TrialPctCorr)));
}

TEST_F(UserFitTest, FiguresForAFitWithoutTheScreen) {
  Points({{1, 1}, {2, 3}, {3, 5}});
  Equation("C0 + C1*X");
  wb.EquationKind = kSpline;
  ASSERT_TRUE(StartPatternSearch(wb, wb.Pattern));
  ScoreStartingPoint(wb, wb, wb.Pattern, wb);
  RunSweeps(wb, wb, wb.Pattern, wb, 3000);
  UseBestConstants(wb.Pattern, wb);
  const UserFitFigures f = FiguresOfUserEquation(wb);
  EXPECT_NEAR(f.CorrCoeff, 1.0, 1e-9);
  EXPECT_NEAR(f.PctCorr, 1.0, 1e-9);
  EXPECT_NEAR(f.StdDev, 0.0, 1e-9);
  EXPECT_EQ(wb.EquationKind, kSpline);  // the figures leave the kind alone
}

// Esc is looked for at most once per poll interval; each look also puts
// the screen on the terminal.
TEST_F(UserFitTest, EscIsLookedForOncePerPollInterval) {
  Points({{1, 1}, {2, 3}, {3, 5}});
  Equation("C0 + C1*X");
  UserFitScreen slow(wb, std::chrono::hours(1));
  const int presents = backend.Presents();
  EXPECT_FALSE(slow.StopRequested());  // the first check always looks
  EXPECT_EQ(backend.Presents(), presents + 1);
  backend.TypeAhead("\x1b");
  EXPECT_FALSE(slow.StopRequested());  // too soon: the key waits
  EXPECT_EQ(backend.KeysLeft(), 1u);
  EXPECT_EQ(backend.Presents(), presents + 1);

  UserFitScreen eager(wb, std::chrono::nanoseconds(0));
  EXPECT_TRUE(eager.StopRequested());
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// However fast the sweeps, the terminal is written a few dozen times a
// second at most while the screen's cells follow every tenth sweep.
TEST_F(UserFitTest, SweepsDoNotWriteTheTerminal) {
  Points({{1, 1}, {2, 3}, {3, 5}});
  Equation("C0*EXP(C1*X) + C2");
  ASSERT_TRUE(StartPatternSearch(wb, wb.Pattern));
  UserFitScreen screen(wb);
  screen.Draw();
  ScoreStartingPoint(wb, wb, wb.Pattern, wb);
  const int presents = backend.Presents();
  const auto start = std::chrono::steady_clock::now();
  RunSweeps(wb, wb, wb.Pattern, wb, 5000, screen);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  EXPECT_LE(backend.Presents() - presents, 1 + ms / UserFitScreen::kPollInterval.count() + 1);
  EXPECT_FALSE(wb.Pattern.FitDone);
  // The last refresh on a tenth sweep or a halving shows in the title.
  screen.Flush();
  const int shown = std::stoi(Cells(11, 31, 40));
  EXPECT_GE(shown, wb.Pattern.FitIteration - 10);
  EXPECT_LE(shown, wb.Pattern.FitIteration);
}

// A refresh is drawn when the screen is next shown, with the iteration it
// was asked for at.
TEST_F(UserFitTest, RefreshIsDrawnWhenTheScreenIsShown) {
  Points({{1, 1}, {2, 3}, {3, 5}});
  Equation("C0 + C1*X");
  ASSERT_TRUE(StartPatternSearch(wb, wb.Pattern));
  UserFitScreen screen(wb, std::chrono::nanoseconds(0));
  screen.Draw();
  EXPECT_EQ(Cells(11, 6, 32), "Constants at Iteration # 0 ");
  wb.Pattern.FitIteration = 30;
  wb.UserConstant[0] = 4.0;
  screen.RefreshConstants();
  wb.Pattern.FitIteration = 31;
  EXPECT_EQ(Cells(11, 31, 32), "0 ");
  EXPECT_EQ(Cells(13, 14, 25), "1.0000000000");
  EXPECT_FALSE(screen.StopRequested());
  EXPECT_EQ(Cells(11, 31, 33), "30 ");
  EXPECT_EQ(Cells(13, 14, 25), "4.0000000000");
}

}  // namespace
}  // namespace velmor::testing
