/*
 * Runs the user-defined fit from start to stop: it starts the search state, settles the criterion,
 * draws the screen, scores the starting point and hands over to the pattern search. All steps work
 * on the one Workbench, passed on as its several parts. The order matters, since the score depends
 * on the criterion and the search begins from that score.
 */
#include "workbench/fitting/user_fit.h"

#include <initializer_list>
#include <string>

#include "workbench/equation/pattern_search.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/fitting/user_fit_run.h"
#include "workbench/fitting/user_fit_screen.h"
#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

// A notice in reverse colours hanging from column 20 of row 10.
void FitNotice(Workbench& wb, int style, const std::string& title,
               std::initializer_list<std::string> lines) {
  Toolkit& ui = wb.ui;
  ui.FullScreen();
  ui.ReverseColours();
  ui.FillMenu(title, lines);
  ui.MenuHasValues = false;
  ui.Screen().GotoXY(20, 10);
  ui.DrawMenuBox(style);
  ui.NormalColours();
  ui.FullScreen();
}

void NoConstantsNotice(Workbench& wb) {
  FitNotice(wb, kFrameSolid, "FATAL ERROR",
            {"A curve fit can NOT be performed", "with the present user equation", " ",
             "There are no constants (C0-C9)", "specified within the equation"});
  wb.ui.Beep();
  wb.ui.HitKeyToContinue();
}

void TooFewPointsNotice(Workbench& wb) {
  FitNotice(wb, kFrameDouble, "EXTREME CAUTION",
            {"The results of this curvefit", "may not be a unique solution", " ",
             "There are more constants in the", "equation than points to be fitted"});
  wb.ui.Warble();
  wb.ui.HitKeyToContinue();
}

}  // namespace

void UserFit(Workbench& wb) {
  const UserFitStart start = StartUserFit(wb, wb, wb.Pattern);
  if (!start.started) {
    // Nothing has been searched or drawn yet, so leaving here needs no tidying up.
    NoConstantsNotice(wb);
    return;
  }
  SearchProgress advice;
  // Comes before the scoring below because the advice can change the criterion the score is
  // measured by.
  YSpanAdvice(wb, advice);

  UserFitScreen screen(wb);
  screen.Draw();
  if (start.more_constants_than_points) {
    TooFewPointsNotice(wb);
    // The notice was drawn over the search screen, so the whole page is drawn again.
    screen.Draw();
  }
  ScoreStartingPoint(wb, wb, wb.Pattern, wb);
  RunPatternSearch(wb, wb, wb.Pattern, wb, screen);
}

}  // namespace velmor
