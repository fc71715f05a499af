/*
 * Draws the progress of an equation search on a text screen and asks about the fit criterion.
 * SearchScreen leaves the Active Window current, and the candidate routines clear and write
 * whatever window is current, so it has to come before them. ShowElapsedTime can be called in
 * between, because it puts the window and cursor back. YSpanAdvice may change wb.FitCriteria,
 * which picks the criterion named in the parameters box and the correlation figure shown, and it
 * wipes the screen, so a full SearchScreen must follow a question.
 */
#include "workbench/fitting/fit_progress_screen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "workbench/fitting/equation_text.h"
#include "workbench/numeric/guarded.h"
#include "workbench/numeric/number_format.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr std::int32_t kLongestTime = 2147483647;
constexpr int kSecondsPerDay = 86400;
// Written from column 67, thirteen characters end at column 79, short of the screen's last column.
constexpr int kTimeWidth = 13;

// The padding wipes what a longer text left behind, as when "11m 0s" follows "10m 59s". Text
// already too wide is returned uncut, which also keeps the unsigned subtraction from wrapping.
std::string RightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string Figure(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%10.6f", value);
  return buffer;
}

// Column and row count from the current window's corner, so callers select the full screen first.
void WriteAt(Toolkit& ui, int column, int row, const std::string& text) {
  ui.Screen().GotoXY(column, row);
  ui.Screen().Write(text);
}

// A box whose top-left corner sits next to column `column` of row `row`.
void TitledBox(Toolkit& ui, int column, int row, const std::string& title,
               std::initializer_list<std::string> lines) {
  ui.FullScreen();
  ui.FillMenu(title, lines);
  ui.MenuHasValues = false;
  ui.Screen().GotoXY(column, row);
  ui.DrawMenuBox(kFrameSingle);
  ui.FullScreen();
}

// The interior of the double frame drawn at 1, 10 to 80, 25: clearing this window leaves the frame
// standing.
void ActiveWindow(Toolkit& ui) {
  auto& s = ui.Screen();
  s.SetWindow(2, 11, 79, 24);
  s.GotoXY(1, 1);
}

}  // namespace

void SearchScreen(Workbench& wb, const SearchProgress& progress, bool full) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  if (full) {
    ui.NormalColours();
    ui.FullScreen();
    s.ClearWindow();

    s.SetWindow(15, 1, 65, 3);
    ui.DrawBox(kFrameSingle, false);
    s.GotoXY(1, 2);
    ui.CentreText(progress.CommonForms ? "SEARCHING FOR BEST COMMON EQUATION FORM"
                                       : "SEARCHING FOR BEST EQUATION FORM");

    TitledBox(ui, 2, 3, "Search Parameters",
              {std::string("Eqn forms selected for ") +
                   (wb.FitCriteria ? "Percent error" : "Total error"),
               "Minimum # of terms = " + std::to_string(progress.MinTerms) +
                   ", Max = " + std::to_string(progress.MaxTerms)});
    TitledBox(ui, 61, 3,
              std::string("Eqns Examined  ") + static_cast<char>(179) + "  Time Elapsed  ",
              {"", ""});

    s.SetWindow(1, 10, 80, 25);
    ui.DrawBox(kFrameDouble, false);
    s.GotoXY(1, 1);
    ui.CentreText(" Active Window ");
    // The bottom edge is the window's last cell row: write it without a
    // line feed scrolling the window.
    const std::string halt = " Hit ESC to Halt ";
    // The 17 characters give (80 - 17) / 2 + 1 = 32, so the text covers columns 32 to 48.
    const int left = (80 - static_cast<int>(halt.size())) / 2 + 1;
    for (std::size_t k = 0; k < halt.size(); ++k)
      s.Poke(left + static_cast<int>(k), 16, static_cast<std::uint8_t>(halt[k]));
    ui.FullScreen();

    WriteAt(ui, 50, 7, std::to_string(progress.EquationsExamined));
    WriteAt(ui, 47, 8, "of " + std::to_string(progress.EquationsToExamine));
  }
  ActiveWindow(ui);
}

// Zero minutes are dropped even between hours and seconds: 3600 gives "1h 0s".
std::string ElapsedText(std::int32_t seconds) {
  const std::int32_t hours = seconds / 3600;
  const std::int32_t minutes = (seconds % 3600) / 60;
  std::string text = std::to_string(seconds % 60) + "s";
  if (minutes > 0) text = std::to_string(minutes) + "m " + text;
  if (hours > 0) text = std::to_string(hours) + "h " + text;
  return text;
}

void ShowElapsedTime(Workbench& wb, const SearchProgress& progress) {
  Toolkit& ui = wb.ui;
  const platform::TimeOfDay now = ui.Console().Now();
  const platform::TimeOfDay& t0 = progress.SearchStartTime;
  // From 23:59:50 to 00:00:10 the difference is -86380, and adding a day makes it 20 seconds.
  std::int32_t elapsed =
      (now.hours - t0.hours) * 3600 + (now.minutes - t0.minutes) * 60 + (now.seconds - t0.seconds);
  // A fit that runs past midnight keeps counting up.
  if (elapsed < 0) elapsed += kSecondsPerDay;

  // Before the first equation is counted, one is assumed, so the fraction does not start from
  // zero.
  const double examined = progress.EquationsExamined < 1 ? 1.0 : progress.EquationsExamined;
  double fraction = GuardedDivide(examined, progress.EquationsToExamine, wb.MathErrorFlag);
  if (fraction > 1.0) fraction = 1.0;
  // With 250 of 1000 equations examined in 30 seconds, the fraction is 0.25 and the projected
  // total 120 seconds. Capping the fraction at 1 keeps the total from falling below the elapsed
  // time.
  const double projected = GuardedDivide(elapsed, fraction, wb.MathErrorFlag);
  // The limit is tested on the double, before the conversion, since a larger value would not fit
  // 32 bits.
  const std::int32_t total =
      projected >= kLongestTime ? kLongestTime : static_cast<std::int32_t>(std::lround(projected));

  const int left = ui.Screen().WindowLeft(), top = ui.Screen().WindowTop();
  const int right = ui.Screen().WindowRight(), bottom = ui.Screen().WindowBottom();
  const int column = ui.Screen().CursorColumn(), row = ui.Screen().CursorRow();
  ui.FullScreen();
  WriteAt(ui, 67, 7, RightAligned(ElapsedText(elapsed), kTimeWidth));
  WriteAt(ui, 64, 8, "of " + RightAligned(ElapsedText(total), kTimeWidth));
  ui.Screen().SetWindow(left, top, right, bottom);
  // The saved cursor is in screen coordinates but GotoXY counts within the window: screen column 2
  // in a window starting at 2 is column 1.
  ui.Screen().GotoXY(column - left + 1, row - top + 1);
}

// A row outside 1 to CandidateCount becomes nullptr, so no stale table row is shown.
void ShowCandidate(Workbench& wb, int row) {
  ShowCandidateRow(wb, row >= 1 && row <= wb.CandidateCount ? &wb.Candidates[row] : nullptr);
}

void ShowCandidateRow(Workbench& wb, const CandidateRow* row) {
  auto& s = wb.ui.Screen();
  s.ClearWindow();
  s.GotoXY(1, 1);
  if (row != nullptr) {
    const CandidateRow& c = *row;
    s.WriteLine("");
    s.WriteLine("    " + EquationText(c));
    s.WriteLine(wb.FitCriteria ? " (% Corr Coeff = " + Figure(c.PctCorr) + ")    "
                               : " (Corr Coeff = " + Figure(c.CorrCoeff) + ")    ");
    for (int i = 1; i <= c.Nterms; ++i)
      s.WriteLine(" c" + std::to_string(i) + " = " + NumberText(c.Coef[i]));
  }
  // The names stand at column 35 beside the coefficients, which can reach the same rows: with the
  // equation on one line, c1 is on row 4 and c7 on row 10.
  s.GotoXY(35, 10);
  s.Write("where x = " + wb.VariableName[wb.IndependentVar]);
  if (wb.XdataTranspose != "X") {
    s.GotoXY(41, 12);
    s.Write("(X = " + wb.XdataTranspose + ")");
  }
  s.GotoXY(35, 11);
  s.Write("      y = " + wb.VariableName[wb.DependentVar]);
  if (wb.YdataTranspose != "Y") {
    s.GotoXY(41, 13);
    s.Write("(Y = " + wb.YdataTranspose + ")");
  }
}

void YSpanAdvice(Workbench& wb, SearchProgress& progress) {
  progress.SpanNoticeShown = false;
  if (wb.FitCriteria) return;
  // The span is in decades: magnitudes from 2 to 500 give 2.70 - 0.30 = 2.40, enough to ask.
  double span = std::fabs(GuardedLog10(wb.WorkYAbsMax, wb.MathErrorFlag) -
                          GuardedLog10(wb.WorkYAbsMinNonzero, wb.MathErrorFlag));
  // When Y takes both signs, the span is the smaller distance of the two logarithms from zero. The
  // same 2 and 500 then give 0.30, and nothing is asked.
  if (wb.WorkYmax * wb.WorkYmin < 0.0) {
    span = std::fabs(GuardedLog10(wb.WorkYAbsMax, wb.MathErrorFlag));
    const double low = std::fabs(GuardedLog10(wb.WorkYAbsMinNonzero, wb.MathErrorFlag));
    if (low > span) span = low;
  }
  if (span < 2.0) return;

  Toolkit& ui = wb.ui;
  ui.NormalColours();
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ui.Warble();
  ui.ReverseColours();
  TitledBox(ui, 13, 11, "WARNING",
            {"The Y data spans more than 2 orders of magnitude.", " ",
             "Use of the Percent error correlation coefficient",
             "  is recommended over the Total error method.", " ",
             "    DO YOU WISH TO USE PERCENT ERROR (Y/N)"});
  ui.NormalColours();
  int key = 0;
  bool extended = false;
  ui.ReadKeyCode(key, extended);
  // One key decides: anything but Y or y, extended keys included, keeps total error.
  if (!extended && (key == 'Y' || key == 'y')) wb.FitCriteria = true;
  // Set whatever the answer, because the warning has replaced the screen and the caller must
  // redraw it.
  progress.SpanNoticeShown = true;
}

}  // namespace velmor
