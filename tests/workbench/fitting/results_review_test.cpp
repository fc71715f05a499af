// CURVE FIT RESULTS on the headless console: the pages of ten, the
// correlation column and its out-of-order marks, the chosen curves, the
// pointer editor and the way out.

#include "workbench/fitting/results_review.h"

#include <string>
#include <vector>

#include "fitting_fixture.h"
#include "tests/support/screen_text.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/session/session.h"

namespace velmor::testing {
namespace {

// Types keys into a headless console, runs the review screen and checks the cells it leaves drawn
// and the session fields it changes. Review() returns false when the keys run out while the screen
// still waits, which leaves the page standing for Cells and At to read; it returns true when a key
// led out of the screen. The session outlives a run, so a test may call Review() again with more
// keys, and tables of cases set back the fields they depend on before each run. Cells takes the
// row first, At the column first.
std::string Blanks(int n) {
  return std::string(n, ' ');
}
// Cuts as well as pads, and counts bytes, so it gives the right number of cells only for ASCII
// text.
std::string Padded(std::string text, int width) {
  text.resize(width, ' ');
  return text;
}

class ResultsReviewTest : public FittingTest {
 protected:
  ResultsReviewTest() {
    wb.EquationKind = kLinearCombination;
    wb.NoEquation = false;
    wb.NoData = false;
  }

  // n straight lines ranked in both figures, so no row is out of order.
  void Rows(int n) {
    for (int s = 1; s <= n; ++s) {
      Candidate(s, 1, {{1, 1}, {2, 1}}, {1.0, 2.0});
      // Both figures fall by 0.001 a row, so the two orders agree: row 10 holds 0.990 and 0.890.
      wb.Candidates[s].CorrCoeff = 1.0 - 0.001 * s;
      wb.Candidates[s].PctCorr = 0.9 - 0.001 * s;
    }
  }

  bool Review() {
    return Runs([&] { ReviewResults(wb); });
  }

  // The candidate rows listed on rows 4..13, by the number before ") ".
  std::vector<int> Listed() const {
    std::vector<int> rows;
    for (int r = 4; r <= 13; ++r) {
      // Three cells hold "1) " or "10)", and stoi stops at the bracket. A blank row must be
      // skipped first, since stoi throws on blanks.
      const std::string head = Cells(r, 2, 4);
      if (head == "   ") continue;
      rows.push_back(std::stoi(head));
    }
    return rows;
  }
};

// Empty when `to` is below `from`, as in the case without rows, which asks for 0 to -1.
std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int s = from; s <= to; ++s) out.push_back(s);
  return out;
}

TEST_F(ResultsReviewTest, PageUnderTotalErrorWithItsMarksAndMenus) {
  Rows(2);
  wb.Candidates[1].PctCorr = 0.5;  // ranks below row 2 by percent error
  // Level with row 2 in the ranking figure, so the mark comes from percent error alone: 0.5
  // against row 2's 0.898.
  wb.Candidates[1].CorrCoeff = 0.998;
  EXPECT_FALSE(Review());

  EXPECT_EQ(Cells(1, 1, 80), "╔" + Repeat("═", 78) + "╗");
  EXPECT_EQ(Cells(2, 23, 58), "CURVE FIT RESULTS (best curve forms)");
  EXPECT_EQ(Cells(3, 1, 80), "║   Equation" + Blanks(48) + "Total Error Corr." + Blanks(2) + "║");
  // Number 3 cells, equation 62, figure with its mark and blanks 13: together the 78 between the
  // borders.
  EXPECT_EQ(Cells(4, 1, 80), "║1) " + Padded("y = c1  + c2 x", 62) + "   0.998000◄ ║");
  // The last row has no row after it to disagree with.
  EXPECT_EQ(Cells(5, 1, 80), "║2) " + Padded("y = c1  + c2 x", 62) + "   0.998000  ║");
  for (int r = 6; r <= 13; ++r) EXPECT_EQ(Cells(r, 1, 80), "║" + Blanks(78) + "║") << r;
  const std::string note = " ◄ marks percent error coefficient out of order ";
  EXPECT_EQ(Cells(14, 1, 80), "╚" + Repeat("═", 15) + note + Repeat("═", 15) + "╝");

  // The chosen curves, pushed left to fit against the right edge.
  EXPECT_EQ(Cells(17, 48, 80), "┌" + Repeat("─", 31) + "┐");
  EXPECT_EQ(Cells(18, 48, 80), "│" + Blanks(9) + "CHOSEN CURVES" + Blanks(9) + "│");
  EXPECT_EQ(Cells(20, 48, 80), "│ #1 is 1) y = c1  + c2 x" + Blanks(7) + "│");
  EXPECT_EQ(Cells(21, 48, 80), "│ Number of display curves = 1  │");
  EXPECT_EQ(Cells(22, 48, 80), "└" + Repeat("─", 31) + "┘");

  // The menu, first entry highlighted.
  EXPECT_EQ(Cells(17, 3, 23), "╔" + Repeat("═", 19) + "╗");
  EXPECT_EQ(Cells(18, 3, 23), "║ REVIEW EQUATIONS  ║");
  EXPECT_EQ(Cells(20, 3, 23), "║ Next Page         ║");
  EXPECT_EQ(Cells(24, 3, 23), "║ <esc> Exit        ║");
  EXPECT_EQ(Cells(25, 3, 23), "╚" + Repeat("═", 19) + "╝");
  // The highlight covers " Next Page ", columns 4 to 14, and not the full width of the box; column
  // 15 and the entry below keep background 1.
  EXPECT_EQ(At(4, 20).Background(), 7);
  EXPECT_EQ(At(14, 20).Background(), 7);
  EXPECT_EQ(At(15, 20).Background(), 1);
  EXPECT_EQ(At(5, 21).Background(), 1);
}

TEST_F(ResultsReviewTest, PercentErrorShowsItsOwnFigureAndMark) {
  wb.FitCriteria = true;
  Rows(3);
  // Row 2's 0.5 is below row 3's 0.997, which earns row 2 the mark; row 1's 0.999 is above 0.5 and
  // earns none.
  wb.Candidates[2].CorrCoeff = 0.5;  // row 3 ranks better by total error
  wb.Candidates[2].PctCorr = -0.25;
  wb.Candidates[4].CorrCoeff = 9.0;  // beyond the table: never compared
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(3, 61, 79), "Percent Error Corr.");
  EXPECT_EQ(Cells(4, 67, 80), "   0.899000  ║");
  EXPECT_EQ(Cells(5, 67, 80), "  -0.250000← ║");
  EXPECT_EQ(Cells(6, 67, 80), "   0.897000  ║");
  // This note is two cells shorter than the one for total error, so the bar on either side is one
  // cell longer.
  const std::string note = " ← marks total error coefficient out of order ";
  EXPECT_EQ(Cells(14, 1, 80), "╚" + Repeat("═", 16) + note + Repeat("═", 16) + "╝");
}

TEST_F(ResultsReviewTest, RowsFromTenOnLineUpWithTheFirstNine) {
  Rows(12);
  EXPECT_FALSE(Review());
  // The second digit of the number takes one of the blanks before the figure, so the figures and
  // the border keep their columns.
  EXPECT_EQ(Cells(13, 1, 80), "║10) " + Padded("y = c1  + c2 x", 62) + "  0.990000  ║");
  backend.Press('N');
  EXPECT_FALSE(Review());
  EXPECT_EQ(Listed(), Range(11, 12));
  EXPECT_EQ(Cells(5, 1, 80), "║12) " + Padded("y = c1  + c2 x", 62) + "  0.988000  ║");
}

TEST_F(ResultsReviewTest, PagesOfTen) {
  struct Case {
    int rows;
    std::string keys;
    int first, last;
  };
  // Going forward past a short last page shows the last ten rows in full before the first page
  // returns: 25 rows give 1-10, 11-20, 21-25, 16-25, 1-10. Going back from the first page wraps to
  // the last ten, then steps by ten and stops at row 1: 16-25, 6-15, 1-10. A full last page, as
  // with 60 rows, is followed by the first page at once.
  const Case cases[] = {
      {25, "", 1, 10},     {25, "N", 11, 20}, {25, "NN", 21, 25},    {25, "NNN", 16, 25},
      {25, "NNNN", 1, 10}, {25, "P", 16, 25}, {25, "PP", 6, 15},     {25, "PPP", 1, 10},
      {25, "NP", 1, 10},   {7, "N", 1, 7},    {7, "P", 1, 7},        {10, "N", 1, 10},
      {10, "P", 1, 10},    {60, "PN", 1, 10}, {60, "NNNNN", 51, 60}, {0, "NP", 0, -1},
  };
  for (const Case& c : cases) {
    // Rows(0) adds nothing, so without this the last case would still list the 60 rows of the case
    // before it.
    wb.CandidateCount = 0;
    Rows(c.rows);
    backend.Type(c.keys);
    EXPECT_FALSE(Review());
    EXPECT_EQ(Listed(), Range(c.first, c.last)) << c.rows << " rows, keys " << c.keys;
  }
}

TEST_F(ResultsReviewTest, LongEquationsAreCutInTheListAndInTheChosenCurves) {
  // 62 characters: ln(y) = c1 exp(1/exp(x)) + c2 ... + c3 exp(1/exp(x)).
  Candidate(1, 3, {{11, 7}, {11, 7}, {11, 7}});
  // 63 characters: the same under exp(y).
  Candidate(2, 4, {{11, 7}, {11, 7}, {11, 7}});
  const std::string whole = EquationText(wb, 1);
  const std::string longer = EquationText(wb, 2);
  // The two lengths lie on either side of the list's limit of 62 cells: the first fits whole, the
  // second is cut to 59 characters and "...". Should the equation text change length, the checks
  // below would no longer test that limit.
  ASSERT_EQ(whole.size(), 62u);
  ASSERT_EQ(longer.size(), 63u);
  wb.EquationPointer[2] = 2;
  wb.DisplayCurveCount = 2;
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(4, 5, 66), whole);
  EXPECT_EQ(Cells(5, 5, 66), longer.substr(0, 59) + "...");
  // 40 characters at most in the chosen curves: 37 and "...".
  EXPECT_EQ(Cells(20, 27, 80), "│ #1 is 1) " + whole.substr(0, 37) + "...  │");
  EXPECT_EQ(Cells(21, 27, 80), "│ #2 is 2) " + longer.substr(0, 37) + "...  │");
  EXPECT_EQ(Cells(22, 27, 80), "│ Number of display curves = 2" + Blanks(23) + "│");
}

TEST_F(ResultsReviewTest, WaysOut) {
  struct Case {
    std::string keys;
    bool no_data, no_equation, plot;
  };
  // Escape and "<" leave without a plot. "D" leaves too, and asks for the plot unless data and
  // equation are both missing; having either one is enough.
  const Case cases[] = {
      {"\x1b", false, false, false}, {"<", false, false, false}, {"D", false, false, true},
      {"D", true, false, true},      {"D", true, true, false},   {"NND", false, false, true},
  };
  for (const Case& c : cases) {
    Rows(25);
    wb.NoData = c.no_data;
    wb.NoEquation = c.no_equation;
    // A case before this one may have set the request, and a leftover true would hide a key that
    // fails to set it.
    wb.PlotRequest = false;
    backend.Type(c.keys);
    EXPECT_TRUE(Review()) << c.keys;
    EXPECT_EQ(wb.PlotRequest, c.plot) << c.keys;
    // No key may be left over, or the screen was left before the last key of the case.
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

TEST_F(ResultsReviewTest, TheLastChosenEntryStaysHighlighted) {
  Rows(25);
  backend.Type("P");
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(21, 4, 18), " Previous Page ");
  EXPECT_EQ(At(4, 21).Background(), 7);
  EXPECT_EQ(At(4, 20).Background(), 1);
}

TEST_F(ResultsReviewTest, PointerEditorShowsTheCurvesAndNoneBeyondThem) {
  Rows(25);
  wb.EquationPointer[2] = 17;
  wb.DisplayCurveCount = 2;
  backend.Type("C");
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(16, 3, 41), "┌" + Repeat("─", 37) + "┐");
  EXPECT_EQ(Cells(17, 3, 41), "│ Choose Equation Parameter to Change │");
  EXPECT_EQ(Cells(19, 3, 41), "│ Number of Display Equations  │ 2    │");
  EXPECT_EQ(Cells(20, 3, 41), "│ 1st Equation Pointer         │ 1    │");
  EXPECT_EQ(Cells(21, 3, 41), "│ 2nd Equation Pointer         │ 17   │");
  // Pointers past the count of display curves read "none", whatever number they hold.
  EXPECT_EQ(Cells(22, 3, 41), "│ 3rd Equation Pointer         │ none │");
  EXPECT_EQ(Cells(23, 3, 41), "│ 4th Equation Pointer         │ none │");
  EXPECT_EQ(Cells(24, 3, 41), "│ <esc> Exit                   │      │");
  EXPECT_EQ(Cells(25, 3, 41), "└" + Repeat("─", 37) + "┘");
  EXPECT_EQ(At(4, 19).Background(), 7);

  // The pointer's input box below its row.
  backend.Type("C2");
  EXPECT_FALSE(Review());
  // The prompt line lands on row 21, where the editor lists the 2nd pointer; for the count,
  // further down, it lands on row 19 in the same way.
  EXPECT_EQ(Cells(20, 4, 39), "┌" + Repeat("─", 34) + "┐");
  EXPECT_EQ(Cells(21, 4, 39), "│ 2nd Pointer(0-cancels) : " + Blanks(8) + "│");
  EXPECT_EQ(Cells(22, 4, 39), "└" + Repeat("─", 34) + "┘");
  backend.Type("CN");
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(18, 4, 35), "┌" + Repeat("─", 30) + "┐");
  EXPECT_EQ(Cells(19, 4, 35), "│ Number of Equations : " + Blanks(7) + "│");
}

TEST_F(ResultsReviewTest, PointerEdits) {
  struct Case {
    int count;  // display curves before
    char row;   // the editor entry's letter
    std::string typed;
    int expect_count;
    int pointer;  // EquationPointer of that entry afterwards
    int bells;
  };
  // A pointer of 0, outside 1..60 or not a number cancels that curve and those after it, so the
  // count falls to one below the entry but never under 1: entry 3 of 4 leaves 2. A valid pointer
  // raises the count to its entry if need be and never lowers it: entry 4 with 2 curves gives 4,
  // entry 2 with 4 leaves 4.
  const Case cases[] = {
      {1, '1', "0", 1, 1, 0},                            // the first curve cannot be cancelled
      {4, '3', "0", 2, 3, 0},                            // drops the third and the fourth
      {4, '3', "61", 2, 3, 0},                           // beyond the table's 60 rows
      {3, '2', "-1", 1, 2, 0},  {3, '2', "x", 1, 2, 1},  // not a number: also a beep
      {3, '2', "", 1, 2, 1},                             // an empty entry is not a number either
      {2, '4', "7", 4, 7, 0},                            // the count grows to the pointer set
      {2, '1', "60", 2, 60, 0},                          // any row up to 60, in use or not
      {4, '2', " 9", 4, 9, 0},
  };
  for (const Case& c : cases) {
    // Earlier cases move the pointers, so each case starts again with pointer k at k.
    for (int k = 1; k <= 4; ++k) wb.EquationPointer[k] = k;
    wb.DisplayCurveCount = c.count;
    Rows(25);
    backend.Type(std::string("C") + c.row + c.typed);
    backend.Press(13);
    // The first escape leaves the editor, the second the review screen.
    backend.Type("\x1b\x1b");
    // The bell count runs on across the cases, so only the difference belongs to this one.
    const int bells = backend.Bells();
    EXPECT_TRUE(Review()) << c.row << " " << c.typed;
    EXPECT_EQ(wb.DisplayCurveCount, c.expect_count) << c.row << " " << c.typed;
    EXPECT_EQ(wb.EquationPointer[c.row - '0'], c.pointer) << c.row << " " << c.typed;
    EXPECT_EQ(backend.Bells() - bells, c.bells) << c.row << " " << c.typed;
  }
}

TEST_F(ResultsReviewTest, CountOfDisplayCurves) {
  struct Case {
    int count;
    std::string typed;
    int expect;
  };
  // A number is brought into 1..4, so 9 gives 4 and 0 gives 1. What is not a number leaves the
  // count as it was and, unlike in a pointer's box, rings no bell.
  const Case cases[] = {
      {1, "3", 3}, {1, "9", 4}, {3, "0", 1}, {2, "x", 2}, {2, "", 2}, {4, "-", 4},
  };
  for (const Case& c : cases) {
    wb.DisplayCurveCount = c.count;
    Rows(25);
    backend.Type("CN" + c.typed);
    backend.Press(13);
    backend.Type("\x1b\x1b");
    const int bells = backend.Bells();
    EXPECT_TRUE(Review()) << c.typed;
    EXPECT_EQ(wb.DisplayCurveCount, c.expect) << c.typed;
    EXPECT_EQ(backend.Bells(), bells) << c.typed;
  }
}

TEST_F(ResultsReviewTest, ChosenPointersShowInTheBoxAfterTheEditor) {
  Rows(25);
  // Setting the 2nd pointer and then the 3rd in one visit to the editor raises the count from 1 to
  // 3.
  backend.Type("C2");
  Type("12");
  Key(13);
  Type("3");
  Type("7");
  Key(13);
  Key(27);  // leaves the editor; the review screen waits again
  EXPECT_FALSE(Review());
  EXPECT_EQ(wb.EquationPointer[1], 1);
  EXPECT_EQ(wb.EquationPointer[2], 12);
  EXPECT_EQ(wb.EquationPointer[3], 7);
  EXPECT_EQ(wb.DisplayCurveCount, 3);
  EXPECT_EQ(Cells(20, 50, 72), "#1 is 1) y = c1  + c2 x");
  EXPECT_EQ(Cells(21, 50, 73), "#2 is 12) y = c1  + c2 x");
  EXPECT_EQ(Cells(22, 50, 72), "#3 is 7) y = c1  + c2 x");
  EXPECT_EQ(Cells(23, 50, 77), "Number of display curves = 3");
  // A pointer beyond the rows in use names no equation.
  wb.EquationPointer[3] = 40;
  EXPECT_FALSE(Review());
  EXPECT_EQ(Cells(22, 50, 60), "#3 is 40)  ");
  // The editor's rows were cleared: no leftover of its box.
  EXPECT_EQ(Cells(16, 1, 46), Blanks(46));
}

TEST(DisplayPointers, ResetAfterAFit) {
  struct Case {
    int count_before, candidates, count_after;
  };
  // The count is raised to at least 1 and then held to the number of candidates, in that order: -2
  // with 5 candidates gives 1, but 1 with none gives 0.
  const Case cases[] = {{3, 10, 3}, {0, 10, 1}, {4, 2, 2}, {1, 0, 0}, {-2, 5, 1}};
  for (const Case& c : cases) {
    platform::HeadlessBackend backend;
    platform::Console console(backend);
    Session wb(console);
    // No pointer from 1 to 4 starts at its own number, so the check below passes only if the reset
    // wrote all four.
    wb.EquationPointer = {0, 9, 8, 7, 6, 5};
    wb.DisplayCurveCount = c.count_before;
    wb.CandidateCount = c.candidates;
    ResetDisplayPointers(wb, wb.CandidateCount);
    EXPECT_EQ(wb.DisplayCurveCount, c.count_after);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(wb.EquationPointer[k], k);
  }
}

}  // namespace
}  // namespace velmor::testing
