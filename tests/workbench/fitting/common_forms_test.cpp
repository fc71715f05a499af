// The common equation forms: their codes and texts, the fit over them on the
// headless console with its progress screen, the advice to use percent error
// and the way a failing form drops out.

#include "workbench/fitting/common_forms.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fitting_fixture.h"
#include "workbench/fitting/common_forms_screen.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/fit_progress_screen.h"

namespace velmor::testing {
namespace {

// One expected row of the form table. The codes read together: ytran 1, 2 and 3 put y, 1/y and
// ln(y) on the left. In a term, function 1 is the constant, 2 the plain term, 3 its square and 10
// the ln(x) function, while xtran 1, 2 and 3 feed it x, 1/x or ln(x). So {3, 2} is (1/x)^2.
struct FormCase {
  int k;
  std::string name;
  int ytran;
  std::vector<Term> terms;
};

TEST(CommonFormTable, CodesOfEveryForm) {
  const std::vector<FormCase> cases = {
      {1, "Line Through Origin", 1, {{2, 1}}},
      {2, "Reciprocal", 1, {{2, 2}}},
      {3, "Straight Line", 1, {{1, 1}, {2, 1}}},
      {4, "Hyperbola", 1, {{1, 1}, {2, 2}}},
      {5, "Reciprocal Straight Line", 2, {{1, 1}, {2, 1}}},
      {6, "Reciprocal Hyperbola", 2, {{1, 1}, {2, 2}}},
      {7, "Parabola at Origin", 1, {{2, 1}, {3, 1}}},
      {8, "Linearized Power Curve", 3, {{1, 1}, {2, 3}}},
      {9, "Reciprocal Modified Line", 2, {{2, 2}, {2, 1}}},
      {10, "Linearized Exponential", 3, {{1, 1}, {2, 1}}},
      {11, "Linearized Modified Exponential", 3, {{1, 1}, {2, 2}}},
      {12, "Logarithmic", 1, {{1, 1}, {10, 1}}},
      {13, "Reciprocal Logarithmic", 2, {{1, 1}, {10, 1}}},
      {14, "Line and Reciprocal", 1, {{1, 1}, {2, 1}, {2, 2}}},
      {15, "2nd Order Hyperbola", 1, {{1, 1}, {2, 2}, {3, 2}}},
      {16, "Parabola", 1, {{1, 1}, {2, 1}, {3, 1}}},
      {17, "Linearized Hoerl Function", 3, {{1, 1}, {2, 1}, {2, 3}}},
      {18, "Linearized Modified Hoerl Function", 3, {{1, 1}, {2, 2}, {2, 3}}},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.k);
    const CommonForm& f = CommonFormAt(c.k);
    EXPECT_EQ(f.Name, c.name);
    EXPECT_EQ(f.Ytran, c.ytran);
    // Stops the case on a wrong term count, since the loop below indexes c.terms up to f.Nterms.
    ASSERT_EQ(f.Nterms, static_cast<int>(c.terms.size()));
    // A CommonForm keeps its terms from index 0, unlike the rows of wb.Candidates, whose terms
    // start at 1.
    for (int i = 0; i < f.Nterms; ++i) {
      EXPECT_EQ(f.Function[i], c.terms[i].function);
      EXPECT_EQ(f.Xtran[i], c.terms[i].xtran);
    }
  }
}

// The fixed width lets a second column follow the text in the criterion menu. "y = c1  + c2 x" is
// 14 characters, so 21 blanks fill it to 35.
TEST(CommonFormTable, TextsArePaddedTo35Columns) {
  EXPECT_EQ(CommonFormText(3), "y = c1  + c2 x" + std::string(21, ' '));
  EXPECT_EQ(CommonFormText(15), "y = c1  + c2 1/x + c3 (1/x)^2" + std::string(6, ' '));
  EXPECT_EQ(CommonFormText(18), "ln(y) = c1  + c2 1/x + c3 ln(x)" + std::string(4, ' '));
  // Numbers on either side of 1..18 give a single blank, not a padded text.
  EXPECT_EQ(CommonFormText(0), " ");
  EXPECT_EQ(CommonFormText(19), " ");
}

// Hours and minutes are left out when zero, but the seconds always stay: 60 gives "1m 0s", while
// 3605 = 3600 + 5 skips the minutes and gives "1h 5s".
TEST(ElapsedTime, HoursMinutesSeconds) {
  EXPECT_EQ(ElapsedText(0), "0s");
  EXPECT_EQ(ElapsedText(59), "59s");
  EXPECT_EQ(ElapsedText(60), "1m 0s");
  EXPECT_EQ(ElapsedText(3723), "1h 2m 3s");
  EXPECT_EQ(ElapsedText(3605), "1h 5s");
}

class CommonFormsTest : public FittingTest {
 protected:
  // True when FitCommonForms returned, false when it was still waiting for a key after the queued
  // ones ran out. Tests that look at a menu or notice leave its key out on purpose and expect
  // false.
  bool Fit() {
    return Runs([&] { FitCommonForms(wb); });
  }
  // Looks for one term that has both codes, over rows 1..CandidateCount and terms 1..Nterms. The
  // pair matters: {2, 3} is x transformed to ln(x), which can fault, whereas {10, 1} is the ln(x)
  // function.
  bool AnyRowUses(int function, int xtran) const {
    for (int r = 1; r <= wb.CandidateCount; ++r)
      for (int i = 1; i <= wb.Candidates[r].Nterms; ++i)
        if (wb.Candidates[r].Function[i] == function && wb.Candidates[r].Xtran[i] == xtran)
          return true;
    return false;
  }
};

TEST_F(CommonFormsTest, StraightLineDataRankFirstAndBecomeTheActiveEquation) {
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return 2 + 3 * x; });
  // The flags and pointer start at values the fit has to change, and DisplayCurveCount at one it
  // has to keep, so that leftovers cannot pass for results.
  wb.NoEquation = true;
  wb.DisplayCurveCount = 3;
  wb.EquationPointer[1] = 7;
  Key(13);   // total error
  Key('x');  // after SEARCH ENDED
  EXPECT_TRUE(Fit());

  EXPECT_EQ(wb.CandidateCount, 18);
  const std::string best = EquationText(wb, 1);
  // A search, not an equality: a three-term form that adds a term to the line also fits these
  // points exactly, and rounding may rank it first with its extra constant near zero.
  EXPECT_NE(best.find("y = c1  + c2 x"), std::string::npos) << best;
  EXPECT_NEAR(wb.Candidates[1].CorrCoeff, 1.0, 1e-9);
  EXPECT_NEAR(wb.Candidates[1].Coef[1], 2.0, 1e-6);
  EXPECT_NEAR(wb.Candidates[1].Coef[2], 3.0, 1e-6);
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_EQ(wb.EquationPointer[1], 1);
  EXPECT_EQ(wb.DisplayCurveCount, 3);
  EXPECT_TRUE(wb.PlotRequest);
  EXPECT_FALSE(wb.MathErrorFlag);
  // Under total error, the rows are ordered by rising standard deviation.
  for (int r = 2; r <= wb.CandidateCount; ++r)
    EXPECT_LE(wb.Candidates[r - 1].StdDev, wb.Candidates[r].StdDev) << r;
}

TEST_F(CommonFormsTest, ExactPowerAndExponentialDataRankTheirFormFirst) {
  struct Case {
    const char* what;
    double (*f)(double);
    int form;
  };
  const std::vector<Case> cases = {
      {"power", [](double x) { return 2.0 * std::pow(x, 1.5); }, 8},
      {"exponential", [](double x) { return 3.0 * std::exp(0.4 * x); }, 10},
      {"reciprocal line", [](double x) { return 1.0 / (0.5 + 0.25 * x); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointsOf({1, 2, 3, 4, 5, 6}, c.f);
    wb.FitCriteria = false;
    Key(13);
    Key('x');
    ASSERT_TRUE(Fit());
    // The form itself or a three-term form that contains it.
    const std::string best = EquationText(wb, 1);
    EXPECT_NEAR(wb.Candidates[1].StdDev, 0.0, 1e-9) << best;
    // Only the y transform is compared, because form 17 holds the terms of both 8 and 10 and may
    // tie with either.
    EXPECT_EQ(wb.Candidates[1].Ytran, CommonFormAt(c.form).Ytran) << best;
  }
}

TEST_F(CommonFormsTest, PercentErrorGivesTwoRowsPerForm) {
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return 2 + 3 * x; });
  // 'C' picks the menu line that begins "Curve Fit Using Percent Error"; Enter would take total
  // error.
  Key('C');
  Key('x');
  EXPECT_TRUE(Fit());
  EXPECT_TRUE(wb.FitCriteria);
  // Two rows for each of the 18 forms, ordered by falling PctCorr instead of rising StdDev.
  EXPECT_EQ(wb.CandidateCount, 36);
  for (int r = 2; r <= wb.CandidateCount; ++r)
    EXPECT_GE(wb.Candidates[r - 1].PctCorr, wb.Candidates[r].PctCorr) << r;
}

TEST_F(CommonFormsTest, FormsThatFaultOnTheDataAreLeftOut) {
  // x <= 0: the ln x transform faults; no zero x, so 1/x is fine. The ln(x)
  // function gives its stand-in -100 without a fault, so the Logarithmic
  // forms stay in.
  PointsOf({-3, -2, -1, 1, 2}, [](double x) { return 2 + 0.5 * x; });
  Key(13);
  Key('x');
  EXPECT_TRUE(Fit());
  // Forms 8, 17 and 18 use the ln x transform, so 18 - 3 = 15 remain. The y values run from 0.5 to
  // 3, so neither 1/y nor ln(y) takes out another form.
  EXPECT_EQ(wb.CandidateCount, 15);
  EXPECT_FALSE(AnyRowUses(2, 3));  // x of ln(x)
  EXPECT_TRUE(AnyRowUses(10, 1));  // ln(x)
  // A fault that only drops a form must not stay behind as an error of the whole fit.
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(CommonFormsTest, DataAtXZeroRanksEightForms) {
  // 1/x and the ln x transform fault at x = 0 (forms 2, 4, 6, 8, 9, 11, 14,
  // 15, 17, 18); the rest, the two with the ln(x) function among them, are
  // ranked.
  PointsOf({0, 1, 2, 3, 4}, [](double x) { return 1 + x; });
  Key(13);
  Key('x');
  EXPECT_TRUE(Fit());
  EXPECT_EQ(wb.CandidateCount, 8);
  std::vector<std::string> texts;
  // The whole ranking is searched, since the test asks whether the two logarithmic forms are
  // present and not where they rank.
  for (int r = 1; r <= wb.CandidateCount; ++r) texts.push_back(EquationText(wb, r));
  for (const char* form : {"y = c1  + c2 ln(x)", "1/y = c1  + c2 ln(x)"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), form), texts.end()) << form;
  EXPECT_FALSE(wb.MathErrorFlag);
}

// With x = 0 the single term of form 1 vanishes and that of form 2 faults, and every other form
// has two or three constants for one point.
TEST_F(CommonFormsTest, EveryFormFailingLeavesNoEquation) {
  // One point at x = 0: no form can be solved.
  Points({{0.0, 5.0}});
  Key(13);
  Key('x');
  EXPECT_TRUE(Fit());
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_TRUE(wb.NoEquation);
  EXPECT_EQ(wb.DisplayCurveCount, 0);
}

TEST_F(CommonFormsTest, NoDataShowsTheNoticeAndFitsNothing) {
  // Stands for rows of an earlier fit; they must be gone even though nothing new is fitted.
  wb.CandidateCount = 5;
  wb.NoData = true;
  Key(13);
  EXPECT_FALSE(Fit());  // waits on the notice
  EXPECT_TRUE(ScreenShows("NO DATA ENTERED"));
  EXPECT_TRUE(ScreenShows("POSSIBLE ERROR"));
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(CommonFormsTest, EscOnTheCriterionMenuLeavesWithoutPlot) {
  PointsOf({1, 2, 3}, [](double x) { return x; });
  // Set beforehand to show that leaving by Esc clears a pending request.
  wb.PlotRequest = true;
  Key(27);
  EXPECT_TRUE(Fit());
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(CommonFormsTest, CriterionMenuListsTheForms) {
  PointsOf({1, 2, 3}, [](double x) { return x; });
  EXPECT_FALSE(Fit());
  // Form k stands on row k. Its 35-column text fills columns 6..40 and the name starts at 41, so
  // the 13 letters of "Straight Line" end at 53.
  EXPECT_EQ(Cells(3, 6, 40 + 13), CommonFormText(3) + "Straight Line");
  EXPECT_EQ(Cells(18, 6, 40 + 34), CommonFormText(18) + "Linearized Modified Hoerl Function");
  EXPECT_TRUE(ScreenShows("FIT TO COMMON EQUATION FORMS"));
  EXPECT_TRUE(ScreenShows("Fit Curves Using Total Error Minimization"));
  EXPECT_TRUE(ScreenShows("Curve Fit Using Percent Error Minimization"));
  EXPECT_TRUE(ScreenShows("<esc> Exit"));
}

TEST_F(CommonFormsTest, EscDuringTheFitKeepsTheFormsFittedSoFar) {
  PointsOf({1, 2, 3, 4}, [](double x) { return 2 * x; });
  Key(13);
  // This Esc goes in as type-ahead, apart from the keys for the menu and the notice. It takes
  // effect after form 1 is fitted, so that one row survives and still becomes the active equation.
  backend.TypeAhead("\x1b");
  Key('x');
  EXPECT_TRUE(Fit());
  EXPECT_EQ(wb.CandidateCount, 1);
  EXPECT_EQ(EquationText(wb, 1), "y = c1 x");
  EXPECT_FALSE(wb.NoEquation);
}

TEST_F(CommonFormsTest, ProgressScreenAtTheEndOfTheFit) {
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return 2 + 3 * x; });
  Key(13);
  EXPECT_FALSE(Fit());  // waits on SEARCH ENDED

  EXPECT_EQ(Cells(2, 16, 64), "     SEARCHING FOR BEST COMMON EQUATION FORM     ");
  EXPECT_EQ(Cells(7, 5, 33), "Eqn forms selected for Total ");
  EXPECT_EQ(Cells(8, 5, 36), "Minimum # of terms = 1, Max = 3 ");
  EXPECT_EQ(Cells(5, 47, 78), "Eqns Examined  │  Time Elapsed  ");
  EXPECT_EQ(Cells(7, 50, 51), "18");
  EXPECT_EQ(Cells(8, 47, 51), "of 18");
  EXPECT_EQ(Cells(7, 67, 79), "           0s");
  EXPECT_EQ(Cells(8, 64, 79), "of            0s");
  EXPECT_EQ(Cells(10, 33, 47), " Active Window ");
  EXPECT_EQ(Cells(25, 32, 48), " Hit ESC to Halt ");
  // The best equation in the Active Window.
  EXPECT_EQ(Cells(11, 2, 79), std::string(78, ' '));
  const std::string best = "    " + EquationText(wb, 1);
  // The text starts at column 2, so its last column is 1 plus its length: an 18-character line
  // would cover columns 2..19.
  EXPECT_EQ(Cells(12, 2, 1 + static_cast<int>(best.size())), best);
  EXPECT_EQ(Cells(13, 2, 31), " (Corr Coeff =   1.000000)    ");
  EXPECT_EQ(Cells(14, 2, 6), " c1 =");
  EXPECT_EQ(Cells(20, 36, 51), "where x = x data");
  EXPECT_EQ(Cells(21, 36, 51), "      y = y data");
  // The SEARCH ENDED notice in reverse colours.
  EXPECT_TRUE(ScreenShows("SEARCH ENDED"));
  EXPECT_TRUE(ScreenShows("for equations with"));
  EXPECT_TRUE(ScreenShows("common forms."));
  EXPECT_TRUE(ScreenShows("HIT KEY TO CONTINUE"));
}

// Calls the screen routines directly on a made-up row, so the figures are known without a fit.
// With FitCriteria set, the window shows PctCorr in place of CorrCoeff.
TEST_F(CommonFormsTest, CandidateInTheActiveWindowUnderPercentError) {
  PointsOf({1, 2, 3}, [](double x) { return x; });
  Candidate(1, 3, {{1, 1}, {2, 3}}, {0.5, -2.0});
  wb.Candidates[1].PctCorr = 0.25;
  wb.FitCriteria = true;
  wb.XdataTranspose = "X";
  wb.YdataTranspose = "ln(y)";
  wb.VariableName[kColumnX] = "time";
  SearchProgress progress;
  SearchScreen(wb, progress, true);
  ShowCandidate(wb, 1);
  EXPECT_EQ(Cells(7, 5, 35), "Eqn forms selected for Percent ");
  EXPECT_EQ(Cells(12, 2, 28), "    ln(y) = c1  + c2 ln(x) ");
  EXPECT_EQ(Cells(13, 2, 33), " (% Corr Coeff =   0.250000)    ");
  EXPECT_EQ(Cells(14, 2, 7), " c1 = ");
  EXPECT_EQ(Cells(15, 2, 7), " c2 = ");
  // Two constants take rows 14 and 15; the row after them stays blank.
  EXPECT_EQ(Cells(16, 2, 79), std::string(78, ' '));
  EXPECT_EQ(Cells(20, 36, 49), "where x = time");
  EXPECT_EQ(Cells(22, 42, 48), std::string(7, ' '));  // "X" is no transpose
  EXPECT_EQ(Cells(23, 42, 53), "(Y = ln(y)) ");
  // A row beyond the table shows only the column names.
  ShowCandidate(wb, 2);
  // The equation of row 1 must be wiped, not left standing as if it belonged to row 2.
  EXPECT_EQ(Cells(12, 2, 79), std::string(78, ' '));
  EXPECT_EQ(Cells(21, 36, 51), "      y = y data");
}

// The notice comes at two full decades: 1 to 100 asks, 1 to 99 does not. For data on both sides of
// zero the sizes count: 50 is about 1.7 decades and stays quiet, 200 is about 2.3 and asks.
TEST_F(CommonFormsTest, SpanAdviceByDecadesOfY) {
  struct Case {
    double low, high;
    bool notice;
    char answer;
  };
  const std::vector<Case> cases = {
      {1, 100, true, 'y'},    {1, 100, true, 'n'},
      {1, 99, false, 0},      {-50, 0.5, false, 0},  // crosses zero: the larger of the two orders
      {-200, 0.5, true, 'Y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    Points({{1, c.low}, {2, c.high}});
    // An earlier case answered with 'y' leaves percent error on, so each case starts from total
    // error.
    wb.FitCriteria = false;
    SearchProgress progress;
    // A key is queued only where a notice is there to read it.
    if (c.notice) Key(c.answer);
    YSpanAdvice(wb, progress);
    EXPECT_EQ(progress.SpanNoticeShown, c.notice);
    // Either case of Y turns percent error on; 'n' leaves the criterion as it was.
    EXPECT_EQ(wb.FitCriteria, c.answer == 'y' || c.answer == 'Y');
    if (c.notice) {
      EXPECT_TRUE(ScreenShows("WARNING"));
      EXPECT_TRUE(ScreenShows("The Y data spans more than 2 orders of magnitude."));
      EXPECT_TRUE(ScreenShows("    DO YOU WISH TO USE PERCENT ERROR (Y/N)"));
    }
  }
}

}  // namespace
}  // namespace velmor::testing
