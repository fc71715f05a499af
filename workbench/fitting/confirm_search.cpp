/*
 * Shows what an exhaustive search will combine, checks it and has the user confirm it, in a loop
 * that ends with a yes or with the search given up. Each pass draws the plan, counts its equations
 * and tests for empty lists and for too many terms. A "No" leads to the definition menu and a new
 * screening of the data, which updates the plan for the next pass. The outcome is left in
 * SearchConfirmed.
 */
#include "workbench/fitting/confirm_search.h"

#include <string>

#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/fitting/search_data_notice.h"
#include "workbench/fitting/search_menu.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr char kSigma = '\xE4';

// The values are menu positions. Esc gives 0, which is neither kYes nor kNo and so counts as
// leaving.
enum Answer { kYes = 1, kNo, kExit };

// A box of one-column lines whose corner stands next to column, row.
void ListBox(Toolkit& ui, int column, int row) {
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  ui.DrawMenuBox(kFrameSingle);
  ui.FullScreen();
}

void DrawPlan(Workbench& wb, const SearchPlan& plan) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  s.GotoXY(1, 1);
  ui.CentreText(wb.FitCriteria ? " Minimize Percent Equation Error "
                               : " Minimize Total Equation Error ");
  s.GotoXY(1, 2);
  ui.CentreText(std::string("y=") + kSigma + "f(x)               (where x or y may be transposed)");
  // The bottom edge is the last cell row: written without a line feed.
  const std::string foot = " The Above Equation Definitions Are Being Used ";
  // Columns count from 1: the 47 characters leave 33 free, half of that is 16, so the text starts
  // in column 17.
  const int left = (80 - static_cast<int>(foot.size())) / 2 + 1;
  for (std::size_t k = 0; k < foot.size(); ++k)
    s.Poke(left + static_cast<int>(k), 25, static_cast<std::uint8_t>(foot[k]));

  ui.MenuTitle = "Active Functions";
  // The list's length varies, so the menu is filled by hand; the count is raised before each store
  // because lines start at 1.
  ui.MenuCount = 0;
  for (int f = 1; f <= plan.FunctionCount; ++f)
    ui.MenuText[++ui.MenuCount] = std::string(FunctionName(plan.ActiveFunctionList[f]));
  // An empty list gets no box here; the caller reports it as an illegal definition after drawing.
  if (ui.MenuCount > 0) ListBox(ui, 3, 2);
  ui.FillMenu("Number of Terms", {"Maximum = " + std::to_string(wb.Search.MaxTerms),
                                  "Minimum = " + std::to_string(wb.Search.MinTerms)});
  ListBox(ui, 2, 18);
  ui.MenuTitle = "Active X Transforms";
  ui.MenuCount = 0;
  for (int x = 1; x <= plan.XtranCount; ++x)
    ui.MenuText[++ui.MenuCount] = "x = " + std::string(XtranName(plan.ActiveXtranList[x]));
  if (ui.MenuCount > 0) ListBox(ui, 27, 2);
  ui.MenuTitle = "Active Y Transforms";
  ui.MenuCount = 0;
  for (int y = 1; y <= plan.YtranCount; ++y)
    ui.MenuText[++ui.MenuCount] = "y = " + std::string(YtranName(plan.ActiveYtranList[y]));
  if (ui.MenuCount > 0) ListBox(ui, 51, 2);
}

void IllegalDefinition(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.Warble();
  ui.FillMenu("Illegal Search Definition",
              {"Examine Data For Applicability To", "   Functions and Transforms",
               "     (hit key to continue)"});
  ListBox(ui, 30, 17);
  ui.Pause();
  int key = 0;
  bool extended = false;
  ui.ReadKeyCode(key, extended);
}

// "Reduce Number of Terms": true; leaving: false.
bool ReduceTerms(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.Warble();
  ui.FillMenu("Max Terms Greater Than Active Terms",
              {"Reduce Number of Terms", "<esc> Exit This Operation"});
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(30, 17);
  int choice = 0;
  int position = 1;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  // The exit line and Esc both give another position, so either one ends the search.
  return position == 1;
}

// Returns the chosen position as an Answer, or 0 for Esc. The "Yes" line names the current
// criterion because "No" lets the user change that too.
int AskCorrect(Workbench& wb) {
  Toolkit& ui = wb.ui;
  // In the order of Answer.
  ui.FillMenu(
      "Are Above Functions And Transforms Correct?",
      {wb.FitCriteria ? "Yes (curve fit using PERCENT ERROR)" : "Yes (curve fit using TOTAL ERROR)",
       "No  (modify functions/transforms/error)", "<esc> Exit"});
  ui.MenuHasValues = false;
  ui.FullScreen();
  ui.Screen().GotoXY(30, 17);
  int choice = 0;
  int position = kYes;
  ui.RunMenu(kFrameDouble, choice, position);
  ui.FullScreen();
  return position;
}

// Only a warning: after the key the search goes ahead, with no choice to cancel.
void ExtremeCaution(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.ReverseColours();
  ui.FillMenu("EXTREME CAUTION",
              {"The results of this curvefit", "may not be a unique solution", " ",
               "There are more constants in the", "equation than points to be fitted"});
  ListBox(ui, 20, 10);
  ui.NormalColours();
  ui.Warble();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

}  // namespace

void ConfirmSearchDefinition(Workbench& wb, SearchPlan& plan, SearchProgress& progress,
                             const SearchFileChooser& choose) {
  SearchDefinition& d = wb.Search;
  for (;;) {
    DrawPlan(wb, plan);
    CountEquations(plan);
    // Set in advance, so each return below that gives up the search has to clear it again.
    d.SearchConfirmed = true;
    if (plan.FunctionCount == 0 || plan.XtranCount == 0 || plan.YtranCount == 0) {
      IllegalDefinition(wb);
      d.SearchConfirmed = false;
      return;
    }
    // A term is a function applied to an X transform, so the usable pairs limit how many different
    // terms an equation can have: 3 pairs cannot fill 4 terms.
    if (d.MaxTerms > plan.PairCount) {
      if (!ReduceTerms(wb)) {
        d.SearchConfirmed = false;
        return;
      }
      // The new maximum is the number of active functions, not of pairs. KeepTermLimits is told
      // that the maximum was changed and may move the minimum, so both limits are copied to the
      // plan afterwards.
      d.MaxTerms = plan.FunctionCount;
      KeepTermLimits(d, TermLimit::kMax);
      // The total shown while searching counts the lowered limits.
      plan.MinTerms = d.MinTerms;
      plan.MaxTerms = d.MaxTerms;
      CountEquations(plan);
    }
    // The question is put only when the screening found math errors; otherwise the definition is
    // taken as right.
    const int answer = plan.MathErrorsFound() ? AskCorrect(wb) : kYes;
    if (answer == kYes) {
      // As many constants as points is still accepted: 5 terms on 5 points pass quietly, 5 terms
      // on 4 points bring the warning.
      if (d.MaxTerms > wb.WorkCount) ExtremeCaution(wb);
      // Copied only now, when the limits and the equation count are final, and before the progress
      // screen is drawn from them.
      progress.MinTerms = d.MinTerms;
      progress.MaxTerms = d.MaxTerms;
      progress.EquationsExamined = 0;
      progress.EquationsToExamine = plan.EquationsToExamine;
      SearchScreen(wb, progress, true);
      return;
    }
    if (answer != kNo) {
      d.SearchConfirmed = false;
      return;
    }
    EditSearchDefinition(wb, choose);
    // The flag was set at the top of this pass, so finding it clear means the user left the
    // definition menu without confirming.
    if (!d.SearchConfirmed) return;
    // The edited definition may have other active functions and transforms, so the plan must be
    // screened again before the loop draws and counts it.
    ScreenSearchData(wb, wb.Search, plan);
    ShowSearchDataErrors(wb, plan);
    wb.PlotRequest = false;
  }
}

}  // namespace velmor
