/*
 * Draws a numbered equation list above a menu and loops until the user leaves. Each turn clears
 * the screen, draws the page beginning at the loop's starting row, then the box of display curves,
 * then runs the menu. Paging changes only that starting row, and the next turn shows the result.
 * The curve box and the menu are filled through the same toolkit menu, so the box must be drawn
 * before the menu is filled.
 */
#include "workbench/fitting/results_review.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "workbench/fitting/choose_equations.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kPageRows = 10;
constexpr int kFirstListRow = 4;
// Ten rows from row 4 take rows 4 to 13 and leave row 14 for the frame's lower edge, so a longer
// page must move this too.
constexpr int kFrameBottom = 14;
constexpr int kListText = 62;
constexpr int kChosenText = 40;
constexpr int kListWidth = 78;  // columns 2..79, inside the frame

// Marks a figure whose other criterion disagrees with the ranking: a left
// arrow under percent error, a left-pointing triangle under total error.
constexpr char kTotalOutOfOrder = 27;
constexpr char kPercentOutOfOrder = 17;

// Counted from 1 in menu order, which leaves 0 for a menu left without a choice.
enum ReviewItem { kNextPage = 1, kPreviousPage, kChooseEquations, kDisplayPlot, kExit };

// The text cut to `keep` characters and "..." when longer than `limit`.
std::string Shortened(std::string text, int limit, int keep) {
  if (static_cast<int>(text.size()) > limit) text = text.substr(0, keep) + "...";
  return text;
}

std::string Figure(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%10.6f", value);
  return buffer;
}

// A step past the end lands on the last ten rows, and from there the next step wraps to row 1.
// With 25 rows the starts run 1, 11, 21, 16, 1: the short page at 21 is followed by the full one
// at 16. With ten rows or fewer the start stays at 1, through the final max when there are fewer.
int NextPage(int first, int count) {
  if (first == count - (kPageRows - 1)) {
    first = 1;
  } else {
    first += kPageRows;
    if (first > count) first = count - (kPageRows - 1);
  }
  return std::max(first, 1);
}

// Row 1 wraps to the last ten rows, and a step that would pass row 1 stops there: with 25 rows the
// starts run 1, 16, 6, 1.
int PreviousPage(int first, int count) {
  first = first == 1 ? count + 1 - kPageRows : first - kPageRows;
  return std::max(first, 1);
}

// One listed row: "s) ", the equation in 62 columns and its figure, with the
// out-of-order mark when the next row ranks better by the other criterion.
std::string ListLine(const Workbench& wb, int s) {
  const CandidateRow& row = wb.Candidates[s];
  std::string text = Shortened(EquationText(wb, s), kListText, kListText - 3);
  text.resize(kListText, ' ');
  std::string line = std::to_string(s) + ") " + text;
  // Numbers below 10 are one digit shorter; this space keeps the figures in one column.
  if (s < 10) line += ' ';
  line += Figure(wb.FitCriteria ? row.PctCorr : row.CorrCoeff);
  // The last row has no next one to compare with; equal figures get no mark.
  if (s < wb.CandidateCount) {
    const CandidateRow& next = wb.Candidates[s + 1];
    if (wb.FitCriteria && row.CorrCoeff < next.CorrCoeff) line += kTotalOutOfOrder;
    if (!wb.FitCriteria && row.PctCorr < next.PctCorr) line += kPercentOutOfOrder;
  }
  // A huge figure must not run over the frame.
  if (static_cast<int>(line.size()) > kListWidth) line.resize(kListWidth);
  return line;
}

void DrawPage(Workbench& wb, int first) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  s.SetWindow(1, 1, 80, kFrameBottom);
  ui.DrawBox(kFrameDouble, false);
  s.GotoXY(1, 2);
  ui.CentreText("CURVE FIT RESULTS (best curve forms)");
  s.GotoXY(5, 3);
  s.Write("Equation");
  s.GotoXY(61, 3);
  s.Write(wb.FitCriteria ? "Percent Error Corr." : "Total Error Corr.");

  // With an empty table last is 0, below first, so neither rows nor the note are drawn.
  const int last = std::min(first + kPageRows - 1, wb.CandidateCount);
  for (int row = first; row <= last; ++row) {
    s.GotoXY(2, kFirstListRow + row - first);
    s.Write(ListLine(wb, row));
  }
  if (first <= last) {
    const std::string note = wb.FitCriteria ? std::string(" ") + kTotalOutOfOrder +
                                                  " marks total error coefficient out of order "
                                            : std::string(" ") + kPercentOutOfOrder +
                                                  " marks percent error coefficient out of order ";
    s.GotoXY(1, kFrameBottom);
    ui.CentreText(note);
  }
  ui.FullScreen();
}

void DrawChosenCurves(Workbench& wb) {
  Toolkit& ui = wb.ui;
  std::vector<std::string> lines;
  for (int k = 1; k <= wb.DisplayCurveCount; ++k) {
    const int row = wb.EquationPointer[k];
    lines.push_back("#" + std::to_string(k) + " is " + std::to_string(row) + ") " +
                    Shortened(EquationText(wb, row), kChosenText, kChosenText - 3));
  }
  lines.push_back("Number of display curves = " + std::to_string(wb.DisplayCurveCount));
  ui.FillMenu("CHOSEN CURVES", lines);
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(50, 16);
  ui.NormalColours();
  ui.DrawMenuBox(kFrameSingle);
  ui.FullScreen();
}

}  // namespace

void ReviewResults(Workbench& wb) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  int first = 1;
  int position = 1;
  for (;;) {
    ui.NormalColours();
    ui.FullScreen();
    s.ClearWindow();
    DrawPage(wb, first);
    DrawChosenCurves(wb);

    // In the order of ReviewItem.
    ui.FillMenu("REVIEW EQUATIONS",
                {"Next Page", "Previous Page", "Choose Equations", "Display Plot", "<esc> Exit"});
    ui.MenuHasValues = false;
    ui.FullScreen();
    s.GotoXY(2, 16);
    int choice = 0;
    int chosen = position;
    ui.RunMenu(kFrameDouble, choice, chosen);
    ui.FullScreen();
    if (chosen == 0 || chosen == kExit) return;
    position = chosen;

    switch (chosen) {
      case kNextPage:
        first = NextPage(first, wb.CandidateCount);
        break;
      case kPreviousPage:
        first = PreviousPage(first, wb.CandidateCount);
        break;
      case kDisplayPlot:
        // A plot is requested unless data and equation are both missing; either way the review
        // ends.
        wb.PlotRequest = !(wb.NoData && wb.NoEquation);
        return;
      case kChooseEquations:
        ChooseEquations(wb);
        s.SetWindow(1, 16, 80, 25);
        s.ClearWindow();
        ui.FullScreen();
        break;
      default:
        break;
    }
  }
}

}  // namespace velmor
