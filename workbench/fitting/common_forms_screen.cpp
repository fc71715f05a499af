/*
 * Takes the user through fitting the common forms: the criterion, the working data, the progress
 * screen, the fits and a closing notice. FitCommonForms drives these steps and gives
 * FitEveryCommonForm a watch that turns its calls into screen updates and a check for Esc.
 * PlotRequest is cleared on the early ways out and set once the fits are over.
 */
#include "workbench/fitting/common_forms_screen.h"

#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// The values are the menu positions, so the order must match the lines given to FillMenu.
enum CriterionItem { kTotalError = 1, kPercentError, kExit };

// Lists the forms and asks for the criterion; false when the user leaves.
bool ChooseCriterion(Workbench& wb) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  for (int k = 1; k <= kCommonForms; ++k) {
    s.GotoXY(6, k);
    s.Write(CommonFormText(k) + std::string(CommonFormAt(k).Name));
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
  // Leaving the menu matches neither test, so the earlier criterion is kept.
  if (chosen == kTotalError) wb.FitCriteria = false;
  if (chosen == kPercentError) wb.FitCriteria = true;
  return chosen == kTotalError || chosen == kPercentError;
}

// The progress screen of the fits: the form's number and the time as each
// form starts, the best equation whenever it changes, Esc polled after each
// form.
class ProgressWatch : public CommonFormsWatch {
 public:
  // Only references are kept: the workbench and the progress record must outlive the watch.
  ProgressWatch(Workbench& wb, SearchProgress& progress) : wb_(wb), progress_(progress) {}

  void FormStarting(int k) override {
    Toolkit& ui = wb_.ui;
    progress_.EquationsExamined = k;
    ui.FullScreen();
    ui.Screen().GotoXY(50, 7);
    ui.Screen().Write(std::to_string(k));
    ShowElapsedTime(wb_, progress_);
  }
  // The table is ranked, so a new best is found in row 1.
  void NewBest() override {
    SearchScreen(wb_, progress_, false);
    ShowCandidate(wb_, 1);
  }
  // Presenting here updates the display once per form, even when no new best was found.
  bool StopAfterForm() override {
    wb_.ui.Console().Present();
    return wb_.ui.EscPressed();
  }

 private:
  Workbench& wb_;
  SearchProgress& progress_;
};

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

void FitCommonForms(Workbench& wb) {
  SearchProgress progress;
  progress.CommonForms = true;
  progress.EquationsToExamine = kCommonForms;
  if (!ChooseCriterion(wb)) {
    wb.PlotRequest = false;
    return;
  }

  // Emptied only after the criterion is chosen: leaving that menu keeps the earlier fits, while
  // going on without data loses them.
  wb.CandidateCount = 0;
  wb.Candidates[1].Nterms = 0;
  wb.PlotRequest = false;
  if (wb.NoData) {
    NoDataNotice(wb);
    return;
  }

  // The fits read the working data set, so it is prepared first. The workbench is passed once for
  // each state record the function takes.
  PrepareWorkData(wb, wb, wb, wb);
  SearchScreen(wb, progress, true);
  YSpanAdvice(wb, progress);
  if (progress.SpanNoticeShown) SearchScreen(wb, progress, true);

  Toolkit& ui = wb.ui;
  progress.EquationsExamined = 0;
  // The clock starts after the advice on the Y span, so time spent there does not count as fitting
  // time.
  progress.SearchStartTime = ui.Console().Now();
  ui.FullScreen();
  ui.Screen().GotoXY(47, 8);
  ui.Screen().Write("of " + std::to_string(kCommonForms));
  ProgressWatch watch(wb, progress);
  FitEveryCommonForm(wb, wb, wb, wb, wb, wb.MathErrorFlag, &watch);

  SearchEndedNotice(wb);
  // Also reached when Esc stopped the fits early, since the forms fitted until then remain in the
  // table.
  wb.PlotRequest = true;
}

}  // namespace velmor
