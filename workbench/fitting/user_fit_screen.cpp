/*
 * Keeps the search screen current while the pattern search runs. The search calls in through the
 * display interface: ShowIteration writes at once, while RefreshConstants only notes a request
 * that StopRequested later has Flush carry out. DrawConstants does the actual drawing, and clears
 * the request whichever way it was reached. Draw must come first, since later updates write only
 * numbers into the boxes it leaves standing.
 */
#include "workbench/fitting/user_fit_screen.h"

#include <cstdint>
#include <string>

#include "platform/text/number_reader.h"
#include "workbench/equation/constants_display.h"
#include "workbench/equation/user_fit_page.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/numeric/number_format.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// The correlation box hangs from column 50 of row 9, its number on row 13
// from column 53 to the frame; the iteration box from column 50 of row 16,
// its number on row 20, columns 53 to 62.
constexpr int kCorrelationColumn = 50, kCorrelationRow = 9;
constexpr int kCorrelationNumberColumn = 53, kCorrelationNumberRow = 13;
constexpr int kCorrelationNumberWidth = 24;
constexpr int kIterationColumn = 50, kIterationRow = 16;
constexpr int kIterationNumberColumn = 53, kIterationNumberRow = 20;
// Ten columns hold a count as large as 2147483647.
constexpr int kIterationNumberWidth = 10;

void WriteField(Toolkit& ui, int column, int row, std::string text, int width) {
  // Padding wipes the remains of a longer earlier number, and cutting keeps a long one inside the
  // frame.
  text.resize(static_cast<std::size_t>(width), ' ');
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  ui.Screen().Write(text);
}

void SmallBox(Toolkit& ui, int column, int row, const std::string& title, const std::string& line) {
  ui.FullScreen();
  ui.FillMenu(title, {line});
  ui.MenuHasValues = false;
  ui.Screen().GotoXY(column, row);
  ui.DrawMenuBox(kFrameSingle);
  ui.FullScreen();
}

}  // namespace

void UserFitScreen::Draw() {
  Toolkit& ui = wb_.ui;
  DrawUserFitPage(wb_, " SEARCHING FOR BEST CONSTANT VALUES ");
  // On the bottom edge of the frame: placed without a line feed.
  const std::string hint = " Hit Esc to Exit ";
  // The hint has 17 characters, so it starts at (80 - 17) / 2 + 1 = 32 and ends at column 48.
  const int left = (80 - static_cast<int>(hint.size())) / 2 + 1;
  for (std::size_t k = 0; k < hint.size(); ++k)
    ui.Screen().Poke(left + static_cast<int>(k), 25, static_cast<std::uint8_t>(hint[k]));
  DrawConstants(wb_.Pattern.FitIteration);
  SmallBox(ui, kIterationColumn, kIterationRow, "Iteration Number",
           std::to_string(wb_.Pattern.FitIteration));
}

void UserFitScreen::ShowIteration() {
  WriteField(wb_.ui, kIterationNumberColumn, kIterationNumberRow,
             std::to_string(wb_.Pattern.FitIteration), kIterationNumberWidth);
}

void UserFitScreen::RefreshConstants() {
  refresh_pending_ = true;
  // The iteration is noted now because the search may have moved on by the time of drawing; a
  // second request before then simply replaces the first.
  refresh_iteration_ = wb_.Pattern.FitIteration;
}

void UserFitScreen::Flush() {
  if (refresh_pending_) DrawConstants(refresh_iteration_);
}

void UserFitScreen::DrawConstants(std::int32_t iteration) {
  refresh_pending_ = false;
  ShowConstants(wb_, iteration);
  // Recomputed at every drawing from the constants as they stand, into wb_.Trial.
  ActiveEquationStatistics(wb_, ActiveEquationOf(wb_), wb_.Trial, wb_, wb_.EquationPointer[1]);
  const double figure = wb_.FitCriteria ? wb_.Trial.TrialPctCorr : wb_.Trial.TrialCorrCoeff;
  std::string number = NumberText(figure);
  platform::StripLeadingSpaces(number);
  // Past the first iteration the box is already on the screen and only its number changes; up to
  // then the box is drawn whole.
  if (iteration > 1) {
    WriteField(wb_.ui, kCorrelationNumberColumn, kCorrelationNumberRow, number,
               kCorrelationNumberWidth);
  } else {
    SmallBox(wb_.ui, kCorrelationColumn, kCorrelationRow, "Correlation Coefficient", number);
  }
}

bool UserFitScreen::StopRequested() {
  const auto now = std::chrono::steady_clock::now();
  // The first call always gets through, as polled_ is still false. Calls that come too early
  // answer false without looking at the keyboard, so an Esc is noticed at the next look.
  if (polled_ && now - last_poll_ < poll_interval_) return false;
  polled_ = true;
  last_poll_ = now;
  Flush();
  return wb_.ui.EscPressed();
}

void UserFitScreen::Stopped() {
  wb_.ui.Chirp();
  ShowIteration();
  // Drawn directly with the final iteration, which also drops any refresh still waiting with an
  // older number.
  DrawConstants(wb_.Pattern.FitIteration);
  wb_.ui.HitKeyToContinue();
}

}  // namespace velmor
