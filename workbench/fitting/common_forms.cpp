/*
 * Fits a fixed table of equation forms one after another and reports the best as it emerges. The
 * user first picks the error criterion; then each form is copied into wb.Trial, fitted by
 * FitTrial, and shown from candidate row 1 when it set a new best. The table is 1-based like the
 * trial's term arrays, while the term lists inside a form are 0-based. Display pointers and the
 * plot request are set once the loop has ended, whether by the last form or by Esc.
 */
#include "workbench/fitting/common_forms.h"

#include <array>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kFormTextWidth = 35;

// Terms as function / X transform; ordered by their number of terms.
constexpr std::array<CommonForm, kCommonForms + 1> kForms = {{
    {"", 1, 0, {}, {}},
    {"Line Through Origin", 1, 1, {2}, {1}},
    {"Reciprocal", 1, 1, {2}, {2}},
    {"Straight Line", 1, 2, {1, 2}, {1, 1}},
    {"Hyperbola", 1, 2, {1, 2}, {1, 2}},
    {"Reciprocal Straight Line", 2, 2, {1, 2}, {1, 1}},
    {"Reciprocal Hyperbola", 2, 2, {1, 2}, {1, 2}},
    {"Parabola at Origin", 1, 2, {2, 3}, {1, 1}},
    {"Linearized Power Curve", 3, 2, {1, 2}, {1, 3}},
    {"Reciprocal Modified Line", 2, 2, {2, 2}, {2, 1}},
    {"Linearized Exponential", 3, 2, {1, 2}, {1, 1}},
    {"Linearized Modified Exponential", 3, 2, {1, 2}, {1, 2}},
    {"Logarithmic", 1, 2, {1, 10}, {1, 1}},
    {"Reciprocal Logarithmic", 2, 2, {1, 10}, {1, 1}},
    {"Line and Reciprocal", 1, 3, {1, 2, 2}, {1, 1, 2}},
    {"2nd Order Hyperbola", 1, 3, {1, 2, 3}, {1, 2, 2}},
    {"Parabola", 1, 3, {1, 2, 3}, {1, 1, 1}},
    {"Linearized Hoerl Function", 3, 3, {1, 2, 2}, {1, 1, 3}},
    {"Linearized Modified Hoerl Function", 3, 3, {1, 2, 2}, {1, 2, 3}},
}};

// The values are the row numbers of the criterion menu, so both must keep the same order.
enum CriterionItem { kTotalError = 1, kPercentError, kExit };

// Lists the forms and asks for the criterion; false when the user leaves.
bool ChooseCriterion(Workbench& wb) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  for (int k = 1; k <= kCommonForms; ++k) {
    // The equation text is padded to 35 characters, so the names line up from column 41.
    s.GotoXY(6, k);
    s.Write(CommonFormText(k) + std::string(kForms[k].Name));
  }
  // In the order of CriterionItem.
  ui.FillMenu("FIT TO COMMON EQUATION FORMS",
              {"Fit Curves Using Total Error Minimization",
               "Curve Fit Using Percent Error Minimization", "<esc> Exit"});
  ui.MenuHasValues = false;
  s.GotoXY(15, 24);
  int choice = 0;
  int chosen = kTotalError;
  ui.RunMenu(kFrameDouble, choice, chosen);
  ui.FullScreen();
  // FitCriteria is true for percent error and false for total error. Leaving the menu keeps the
  // previous setting.
  if (chosen == kTotalError) wb.FitCriteria = false;
  if (chosen == kPercentError) wb.FitCriteria = true;
  return chosen == kTotalError || chosen == kPercentError;
}

// Relies on FitTrial to report a new best in wb.Trial.NewBest. Without one the screen is left
// alone, so the best equation so far stays visible.
void FitAndShow(Workbench& wb, const SearchProgress& progress, FitCriterion criterion) {
  FitTrial(wb, criterion);
  if (!wb.Trial.NewBest) return;
  SearchScreen(wb, progress, false);
  ShowCandidate(wb, 1);
}

void SearchEndedNotice(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.FullScreen();
  ui.ReverseColours();
  ui.FillMenu("SEARCH ENDED", {"for equations with", "common forms."});
  ui.MenuHasValues = false;
  ui.Screen().GotoXY(50, 13);
  ui.DrawMenuBox(kFrameSingle);
  ui.NormalColours();
  ui.FullScreen();
  ui.Chirp();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

}  // namespace

// Any k outside the table yields entry 0, which has no terms, so a caller always gets a valid
// reference.
const CommonForm& CommonFormAt(int k) {
  return kForms[k >= 1 && k <= kCommonForms ? k : 0];
}

// Builds the text from the same codes the fit uses. Form 8 reads "ln(y) = c1  + c2 ln(x)": the
// constant term has no text of its own, which leaves two blanks after c1. Those 22 characters are
// then followed by 13 blanks.
std::string CommonFormText(int k) {
  if (k < 1 || k > kCommonForms) return " ";
  const CommonForm& form = kForms[k];
  std::string text = std::string(YtranName(form.Ytran)) + " = ";
  for (int i = 1; i <= form.Nterms; ++i) {
    if (i > 1) text += " + ";
    text += "c" + std::to_string(i) + " " + TermText(form.Function[i - 1], form.Xtran[i - 1]);
  }
  // The loop adds a blank before it tests the length, so even a text of 35 characters or more
  // stays separated from the name behind it.
  do {
    text += ' ';
  } while (static_cast<int>(text.size()) < kFormTextWidth);
  return text;
}

// Shifts the term lists from 0-based to the trial's 1-based arrays. Slots above Nterms keep their
// old contents, so readers must stop at TrialNterms.
void LoadCommonForm(Workbench& wb, int k) {
  const CommonForm& form = CommonFormAt(k);
  TrialEquation& t = wb.Trial;
  t.TrialNterms = form.Nterms;
  t.TrialYtran = form.Ytran;
  for (int i = 1; i <= form.Nterms; ++i) {
    t.TrialFunction[i] = form.Function[i - 1];
    t.TrialXtran[i] = form.Xtran[i - 1];
  }
}

void FitCommonForms(Workbench& wb) {
  SearchProgress progress;
  progress.CommonForms = true;
  progress.EquationsToExamine = kCommonForms;
  // Leaving here returns before the candidate table is cleared, so the equations of the last fit
  // survive.
  if (!ChooseCriterion(wb)) {
    wb.PlotRequest = false;
    return;
  }

  wb.CandidateCount = 0;
  wb.Candidates[1].Nterms = 0;
  wb.PlotRequest = false;
  if (wb.NoData) {
    NoDataNotice(wb);
    return;
  }

  PrepareWorkData(wb);
  SearchScreen(wb, progress, true);
  YSpanAdvice(wb, progress);
  // The advice was drawn over the progress screen, which therefore has to be drawn again.
  if (progress.SpanNoticeShown) SearchScreen(wb, progress, true);

  Toolkit& ui = wb.ui;
  progress.EquationsExamined = 0;
  progress.SearchStartTime = ui.Console().Now();
  ui.FullScreen();
  ui.Screen().GotoXY(47, 8);
  ui.Screen().Write("of " + std::to_string(kCommonForms));
  bool halted = false;
  while (!halted && progress.EquationsExamined < kCommonForms) {
    // Cleared for each form so that an arithmetic error in one does not count against the next.
    wb.MathErrorFlag = false;
    // Counted up before loading, so the counter doubles as the 1-based form number, running from 1
    // to 18.
    ++progress.EquationsExamined;
    LoadCommonForm(wb, progress.EquationsExamined);
    ui.FullScreen();
    ui.Screen().GotoXY(50, 7);
    ui.Screen().Write(std::to_string(progress.EquationsExamined));
    ShowElapsedTime(wb, progress);
    FitAndShow(wb, progress, FitCriterion::kTotal);
    // With the percent criterion each form is fitted twice, total error first. The counter still
    // advances by one, since it counts forms and not fits.
    if (wb.FitCriteria) FitAndShow(wb, progress, FitCriterion::kPercent);
    ui.Console().Present();
    halted = ui.EscPressed();
  }

  SearchEndedNotice(wb);
  // Must follow the fits, because the number of display curves is capped by the final
  // CandidateCount.
  ResetDisplayPointers(wb);
  wb.MathErrorFlag = false;
  wb.PlotRequest = true;
  wb.NoEquation = wb.CandidateCount == 0;
}

}  // namespace velmor
