// The exhaustive search on the headless console: the notices before it, the
// confirmation screen with its checks, the progress screen with the
// counters and the best equation, Esc during a term count, and what the
// search leaves for the main loop.

#include "workbench/fitting/exhaustive_search.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/screen_text.h"
#include "tests/workbench/fitting/fitting_fixture.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/session/session.h"

namespace velmor::testing {
namespace {

// Each test queues its keys first and then runs the search. When the keys run out, Search returns
// false and the screen stays as it stood at that wait, so the text shown there can be checked. A
// following Search starts again at the definition menu, which is why its keys begin with B once
// more.
class ExhaustiveSearchTest : public FittingTest {
 protected:
  ExhaustiveSearchTest() { backend.SetToday({2005, 7, 4}); }

  bool Search(bool per_trial = false, int threads = 3) {
    // The chooser only clears its result and reads no key, so every queued key goes to the
    // search's own screens.
    const SearchFileChooser none = [](Workbench&, const std::string&, const std::string&,
                                      std::string& result) { result.clear(); };
    return Runs([&] { ExhaustiveSearch(wb, none, SearchOptions{threads, per_trial}); });
  }
  // y = 2 + 3/x at eight positive x.
  void Hyperbola() {
    PointsOf({1, 1.5, 2, 3, 4, 5, 6.5, 8}, [](double x) { return 2 + 3 / x; });
  }
  // Candidate rows count from 1, so element 0 is skipped. The rows are copied out, which lets one
  // search's table be compared with that of a later search.
  std::vector<CandidateRow> Table() const {
    return {wb.Candidates.begin() + 1, wb.Candidates.begin() + 1 + wb.CandidateCount};
  }
};

TEST_F(ExhaustiveSearchTest, LeavingTheDefinitionMenuEndsWithoutAPlot) {
  Type("\x1b");
  // Set beforehand so that the false below is the search's own doing and not the starting state.
  wb.PlotRequest = true;
  ASSERT_TRUE(Search());
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_EQ(wb.CandidateCount, 0);
}

TEST_F(ExhaustiveSearchTest, NoDataCannotBeFitted) {
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("CAN NOT PERFORM CURVE FIT"));
  EXPECT_TRUE(ScreenShows("Data Must Be Entered Before "));
  EXPECT_TRUE(ScreenShows("Curve Fitting Can Be Performed"));
  Key(' ');
  // The notice again, then its key.
  Type("B ");
  ASSERT_TRUE(Search());
  EXPECT_FALSE(wb.PlotRequest);
  EXPECT_EQ(wb.CandidateCount, 0);
}

TEST_F(ExhaustiveSearchTest, ZeroXShowsTheItemsThatCannotBeUsed) {
  // The x of 0 rules out the ln(x) function and the 1/x and ln(x) transforms. Every y is positive,
  // so no Y transform is dropped and that column must be missing from the notice.
  Points({{0, 1}, {1, 2}, {2, 3.5}, {3, 5}});
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_NE(Row(2).find("Math Errors Occur With Present X,Y Data"), std::string::npos);
  EXPECT_NE(Row(5).find("The Following Functions or Data Transforms"), std::string::npos);
  EXPECT_NE(Row(6).find("May Not Be Used With Present X,Y Values"), std::string::npos);
  EXPECT_NE(Cells(9, 2, 27).find("Functions"), std::string::npos);
  EXPECT_NE(Cells(11, 2, 27).find("ln(x)"), std::string::npos);
  EXPECT_NE(Cells(9, 28, 53).find("X Transforms"), std::string::npos);
  EXPECT_NE(Cells(11, 28, 53).find("1/x"), std::string::npos);
  EXPECT_NE(Cells(12, 28, 53).find("ln(x)"), std::string::npos);
  EXPECT_FALSE(ScreenShows("Y Transforms"));

  // Then the confirmation screen asks, since items were dropped.
  Type("B ");
  EXPECT_FALSE(Search());
  EXPECT_NE(Row(1).find(" Minimize Total Equation Error "), std::string::npos);
  EXPECT_NE(Row(2).find("y=\u03a3f(x)               (where x or y may be transposed)"),
            std::string::npos);
  EXPECT_NE(Row(25).find(" The Above Equation Definitions Are Being Used "), std::string::npos);
  EXPECT_TRUE(ScreenShows("Active Functions"));
  EXPECT_TRUE(ScreenShows("Active X Transforms"));
  EXPECT_TRUE(ScreenShows("x = x"));
  EXPECT_FALSE(ScreenShows("x = 1/x"));
  EXPECT_TRUE(ScreenShows("y = ln(y)"));
  EXPECT_TRUE(ScreenShows("Maximum = 3"));
  EXPECT_TRUE(ScreenShows("Minimum = 1"));
  EXPECT_TRUE(ScreenShows("Are Above Functions And Transforms Correct?"));
  EXPECT_TRUE(ScreenShows("Yes (curve fit using TOTAL ERROR)"));
  EXPECT_TRUE(ScreenShows("No  (modify functions/transforms/error)"));
}

TEST_F(ExhaustiveSearchTest, AnsweringNoGoesBackToTheDefinitionMenu) {
  Points({{0, 1}, {1, 2}, {2, 3.5}, {3, 5}});
  // Begin, the notice, No; in the menu: X transforms 2 and 3 off, ln(x)
  // off, Begin, no save; no more errors, so no question; the final key.
  Type("B N");
  // X and F open the two lists and < leaves them. J is the tenth letter and ln(x) is function 10.
  Type("X23<FJ<B");
  Type("N ");
  ASSERT_TRUE(Search());
  // With no key left over and the run finished, neither the notice nor the question can have come
  // up a second time.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_FALSE(wb.Search.XtranActive[2]);
  EXPECT_GT(wb.CandidateCount, 0);
  EXPECT_TRUE(wb.PlotRequest);
}

TEST_F(ExhaustiveSearchTest, EscapeAtTheQuestionEndsTheSearch) {
  Points({{0, 1}, {1, 2}, {2, 3.5}, {3, 5}});
  Type("B \x1b");
  ASSERT_TRUE(Search());
  // Leaving at the question must neither confirm the definition nor ask for a plot.
  EXPECT_FALSE(wb.Search.SearchConfirmed);
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(ExhaustiveSearchTest, NoUsableYTransformIsAnIllegalDefinition) {
  Points({{1, -1}, {2, -3}, {3, -5}});
  // Define takes the functions, the X transforms, the Y transforms, and the least and most terms.
  // The only Y transform here cannot take these values, so once it is dropped nothing is left to
  // fit.
  Define({1, 2}, {1}, {3}, 1, 2);  // ln(y) of negative y
  Type("B ");                      // Begin, the notice's key
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("Illegal Search Definition"));
  EXPECT_TRUE(ScreenShows("Examine Data For Applicability To"));
  EXPECT_TRUE(ScreenShows("   Functions and Transforms"));
  EXPECT_TRUE(ScreenShows("     (hit key to continue)"));
  EXPECT_GE(backend.MillisecondsWaited(), 1200);
  Key(' ');
  Type("B  ");
  ASSERT_TRUE(Search());
  EXPECT_FALSE(wb.Search.SearchConfirmed);
  EXPECT_EQ(wb.CandidateCount, 0);
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(ExhaustiveSearchTest, ReduceNumberOfTermsTakesTheFunctionCount) {
  Hyperbola();
  // The function 1.0 is the same under every X transform and counts once, so there are 1 + 3 = 4
  // different terms, fewer than the 5 asked for.
  Define({1, 2}, {1, 2, 3}, {1, 2, 3}, 1, 5);
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("Max Terms Greater Than Active Terms"));
  EXPECT_TRUE(ScreenShows("Reduce Number of Terms"));
  EXPECT_TRUE(ScreenShows("<esc> Exit This Operation"));

  Type("BR ");
  ASSERT_TRUE(Search());
  // The limit drops to the 2 functions, not to the 4 different terms, although a search of up to 3
  // terms on the same lists starts without this menu.
  EXPECT_EQ(wb.Search.MaxTerms, 2);
  EXPECT_EQ(wb.Search.MinTerms, 1);
  // The total counts the lowered limit: 3 * (4 + 6).
  EXPECT_EQ(Cells(8, 47, 52), "of 30 ");
  // The count of equations examined, which has reached the total when the search ends.
  EXPECT_EQ(Cells(7, 50, 52), "30 ");
}

TEST_F(ExhaustiveSearchTest, LeavingTheReduceMenuEndsTheSearch) {
  Hyperbola();
  Define({1, 2}, {1, 2, 3}, {1}, 4, 5);
  Type("B\x1b");
  ASSERT_TRUE(Search());
  // Esc leaves the limit as it was defined; only the R answer lowers it.
  EXPECT_EQ(wb.Search.MaxTerms, 5);
  EXPECT_FALSE(wb.Search.SearchConfirmed);
  EXPECT_FALSE(wb.PlotRequest);
}

TEST_F(ExhaustiveSearchTest, MoreTermsThanPointsAsksForExtremeCaution) {
  Points({{1, 2}, {2, 3}});
  // Three functions on x alone give three different terms, so the limit of 3 passes the term
  // check. It is the 2 points that are too few for 3 terms.
  Define({1, 2, 3}, {1}, {1}, 1, 3);
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("EXTREME CAUTION"));
  EXPECT_TRUE(ScreenShows("The results of this curvefit"));
  EXPECT_TRUE(ScreenShows("equation than points to be fitted"));
  // The caution only warns: its key lets the search go on, and the second space answers the wait
  // at the end.
  Type("B  ");
  ASSERT_TRUE(Search());
  EXPECT_TRUE(wb.PlotRequest);
}

// Functions 1.0 and x on x, 1/x, ln(x), three Y transforms, 1 to 3 terms:
// 42 equations; the data lie on y = 2 + 3/x.
TEST_F(ExhaustiveSearchTest, FortyTwoEquationsRankTheTrueFormFirst) {
  Hyperbola();
  // The 4 different terms can be taken one, two or three at a time in 4 + 6 + 4 = 14 ways, and 3 Y
  // transforms make 42.
  Define({1, 2}, {1, 2, 3}, {1, 2, 3}, 1, 3);
  wb.DisplayCurveCount = 3;
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_NE(Row(2).find("SEARCHING FOR BEST EQUATION FORM"), std::string::npos);
  EXPECT_TRUE(ScreenShows("Eqn forms selected for Total error"));
  EXPECT_TRUE(ScreenShows("Minimum # of terms = 1, Max = 3"));
  EXPECT_EQ(Cells(7, 50, 52), "42 ");
  EXPECT_EQ(Cells(8, 47, 52), "of 42 ");
  EXPECT_TRUE(ScreenShows("SEARCH ENDED"));
  EXPECT_TRUE(ScreenShows("3 terms."));
  // The Active Window shows the best equation.
  EXPECT_NE(Row(12).find("y = c1  + c2 1/x"), std::string::npos);
  EXPECT_TRUE(ScreenShows("(Corr Coeff =   1.000000)"));
  EXPECT_TRUE(ScreenShows(">>>>>   HIT KEY TO CONTINUE   <<<<<"));

  // The first run stopped at the closing wait, so the search is run again with a key for it before
  // checking what is left for the main loop.
  Type("B ");
  ASSERT_TRUE(Search());
  ASSERT_GT(wb.CandidateCount, 0);
  const CandidateRow& best = wb.Candidates[1];
  EXPECT_EQ(best.Nterms, 2);
  EXPECT_EQ(best.Function[2], kFunctionX);
  // The 1/x term is function x taken through the reciprocal transform, not a function of its own.
  EXPECT_EQ(best.Xtran[2], kTransformReciprocal);
  EXPECT_NEAR(best.Coef[1], 2.0, 1e-9);
  EXPECT_NEAR(best.Coef[2], 3.0, 1e-9);
  EXPECT_TRUE(wb.PlotRequest);
  EXPECT_FALSE(wb.NoEquation);
  EXPECT_FALSE(wb.MathErrorFlag);
  EXPECT_EQ(wb.EquationPointer[1], 1);
  EXPECT_EQ(wb.DisplayCurveCount, 3);
}

TEST_F(ExhaustiveSearchTest, SearchEndedForEachTermCount) {
  Hyperbola();
  Define({1, 2}, {1, 2, 3}, {1}, 1, 1);
  Type("B ");
  ASSERT_TRUE(Search());
  // The singular form matters beyond its wording: the Esc tests below wait for this very text.
  EXPECT_TRUE(ScreenShows("1 term."));
  EXPECT_FALSE(ScreenShows("1 terms."));
}

TEST_F(ExhaustiveSearchTest, FastAndPerTrialSearchesLeaveTheSameTable) {
  PointsOf({0.5, 1, 1.5, 2, 3, 4, 5, 6.5, 8, 9},
           [](double x) { return 1 + 2 * x + 0.5 * x * x + 0.01 * std::sin(7 * x); });
  for (bool percent : {false, true}) {
    SCOPED_TRACE(percent);
    // A search can change its definition, as the lowered term limit above shows, so each criterion
    // starts from a fresh one.
    wb.Search = SearchDefinition{};
    wb.FitCriteria = percent;
    Type("B ");
    ASSERT_TRUE(Search(true));
    const std::vector<CandidateRow> per_trial = Table();
    // A table of 60 rows is a full one, so the comparison also covers which equations were pushed
    // out and not just their order.
    ASSERT_EQ(per_trial.size(), 60u);
    for (int threads : {1, 4}) {
      Type("B ");
      ASSERT_TRUE(Search(false, threads));
      const std::vector<CandidateRow> fast = Table();
      ASSERT_EQ(fast.size(), per_trial.size());
      for (std::size_t r = 0; r < fast.size(); ++r) {
        EXPECT_EQ(fast[r].Ytran, per_trial[r].Ytran);
        EXPECT_EQ(fast[r].Function, per_trial[r].Function);
        EXPECT_EQ(fast[r].Xtran, per_trial[r].Xtran);
        // Compared exactly, without a tolerance: both fits must give the same doubles whatever the
        // number of threads, or near ties could rank differently.
        EXPECT_EQ(fast[r].Coef, per_trial[r].Coef);
        EXPECT_EQ(fast[r].StdDev, per_trial[r].StdDev);
        EXPECT_EQ(fast[r].PctCorr, per_trial[r].PctCorr);
      }
    }
  }
}

TEST_F(ExhaustiveSearchTest, PercentErrorShowsItsFigure) {
  Hyperbola();
  wb.FitCriteria = true;
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("Eqn forms selected for Percent error"));
  EXPECT_TRUE(ScreenShows("(% Corr Coeff =   1.000000)"));
}

TEST_F(ExhaustiveSearchTest, WideYSpanOffersPercentError) {
  // The y values run from 10 to 100000, four orders of magnitude, which is past the limit of 2 in
  // the notice.
  PointsOf({1, 2, 3, 4, 5}, [](double x) { return std::pow(10.0, x); });
  Define({1, 2}, {1}, {1, 3}, 1, 2);
  Type("B");
  EXPECT_FALSE(Search());
  EXPECT_TRUE(ScreenShows("The Y data spans more than 2 orders of magnitude."));
  Type("BY ");
  ASSERT_TRUE(Search());
  // Answering Y switches the criterion itself, so it stays at percent after the search.
  EXPECT_TRUE(wb.FitCriteria);
  EXPECT_TRUE(ScreenShows("Eqn forms selected for Percent error"));
}

// A search too large to run: the total is the true count past 32 bits;
// an Esc typed ahead ends the only term count at once.
TEST_F(ExhaustiveSearchTest, LargeSearchShowsItsTrueTotal) {
  PointsOf({2, 2.5, 3, 3.5, 4, 4.5, 5}, [](double x) { return 2 + x / 3; });
  wb.Search.FunctionActive.fill(true);
  wb.Search.XtranActive.fill(true);
  wb.Search.YtranActive.fill(true);
  // With least and most terms equal there is a single term count, so one Esc is enough to end the
  // whole search.
  wb.Search.MinTerms = 6;
  wb.Search.MaxTerms = 6;
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  // The largest signed 32-bit value; a total kept in 32 bits could not pass this.
  ASSERT_GT(plan.EquationsToExamine, std::int64_t{2147483647});
  Type("B");
  backend.TypeAhead("\x1b");
  Type(" ");
  ASSERT_TRUE(Search(false, 2));
  const std::string total = "of " + std::to_string(plan.EquationsToExamine);
  // The field starts at column 47, so a text of n characters ends at column 46 + n.
  EXPECT_EQ(Cells(8, 47, 46 + static_cast<int>(total.size())), total);
  EXPECT_TRUE(ScreenShows("6 terms."));
}

// A backend that types Esc ahead (and a key for the end) as soon as the
// screen shows a text: Esc then arrives during the term count after it.
class EscAfterBackend : public platform::HeadlessBackend {
 public:
  explicit EscAfterBackend(std::string trigger) : trigger_(std::move(trigger)) {}
  void Present(const platform::TextScreen& screen) override {
    HeadlessBackend::Present(screen);
    // Fires once only. The trigger text can still be on the screen at later calls, and a further
    // Esc would then end the term counts after the intended one too.
    if (armed_) return;
    for (int r = 1; r <= platform::TextScreen::kRows; ++r) {
      if (screen.RowText(r).find(trigger_) == std::string::npos) continue;
      armed_ = true;
      TypeAhead("\x1b");
      // Answers the wait at the end of the search, which would otherwise find no key.
      Press(' ');
      return;
    }
  }

 private:
  std::string trigger_;
  bool armed_ = false;
};

class EscDuringSearchTest : public ::testing::Test {
 protected:
  // The trigger appears when the one-term part has ended, so the Esc arrives in the two-term part.
  // This fixture stands apart from FittingTest because it needs its own backend under the console.
  EscDuringSearchTest() : backend("1 term."), console(backend), wb(console) {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    CompileDefaultTransposes(wb);
    const double xs[] = {1, 1.5, 2, 3, 4, 5, 6.5, 8};
    for (double x : xs) {
      // Raised before the values are stored, since points count from 1.
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = 2 + 3 / x;
      wb.DataSet[kColumnWeight][wb.PointCount] = 1.0;
    }
    wb.NoData = false;
    // 1.0 and x on x, 1/x, ln(x); y and 1/y: 4 pairs, 8 + 12 + 8 trials.
    SearchDefinition& d = wb.Search;
    d.FunctionActive = {};
    d.FunctionActive[1] = d.FunctionActive[2] = true;
    d.XtranActive = {};
    d.XtranActive[1] = d.XtranActive[2] = d.XtranActive[3] = true;
    d.YtranActive = {};
    d.YtranActive[1] = d.YtranActive[2] = true;
    backend.Type("B");
  }
  void Search(const SearchOptions& options) {
    const SearchFileChooser none = [](Workbench&, const std::string&, const std::string&,
                                      std::string& result) { result.clear(); };
    // Called directly and not through Runs, so an exception reaches the tests' ASSERT_NO_THROW.
    ExhaustiveSearch(wb, none, options);
  }
  std::string Cells(int r, int from, int to) const {
    return testing::Cells(console.Screen(), r, from, to);
  }

  // The order of these three members matters: the console is built on the backend and the session
  // on the console, and members are built in the order declared.
  EscAfterBackend backend;
  platform::Console console;
  Session wb;
};

TEST_F(EscDuringSearchTest, EscEndsOnlyTheTwoTermPart) {
  ASSERT_NO_THROW(Search(SearchOptions{1, true}));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // 8 one-term trials, the first two-term trial, then all 8 three-term ones.
  EXPECT_EQ(Cells(7, 50, 52), "17 ");
  EXPECT_EQ(Cells(8, 47, 52), "of 28 ");
  int two_terms = 0, three_terms = 0;
  for (int r = 1; r <= wb.CandidateCount; ++r) {
    two_terms += wb.Candidates[r].Nterms == 2;
    three_terms += wb.Candidates[r].Nterms == 3;
  }
  // The trial under way when Esc arrives is still finished and kept, which is why there is one
  // two-term row and not none.
  EXPECT_EQ(two_terms, 1);
  EXPECT_GT(three_terms, 0);
  EXPECT_TRUE(wb.PlotRequest);
}

TEST_F(EscDuringSearchTest, EscEndsOnlyTheTwoTermPartOfTheFastSearch) {
  ASSERT_NO_THROW(Search(SearchOptions{2, false}));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  int three_terms = 0;
  for (int r = 1; r <= wb.CandidateCount; ++r) three_terms += wb.Candidates[r].Nterms == 3;
  // All 8 three-term trials are in the table, so the Esc did not carry over into the last part on
  // either thread. The two-term rows are not counted for this search.
  EXPECT_EQ(three_terms, 8);
  EXPECT_TRUE(wb.PlotRequest);
}

}  // namespace
}  // namespace velmor::testing
