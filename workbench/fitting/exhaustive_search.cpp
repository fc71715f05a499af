#include "workbench/fitting/exhaustive_search.h"

#include <cstdint>
#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/confirm_search.h"
#include "workbench/fitting/exhaustive_search_run.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/fitting/search_data_notice.h"
#include "workbench/fitting/search_menu.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

void CannotFitNotice(Workbench& wb) {
  Toolkit& ui = wb.ui;
  ui.NormalColours();
  ui.FullScreen();
  ui.Screen().ClearWindow();
  ui.FillMenu("CAN NOT PERFORM CURVE FIT",
              {"", "Data Must Be Entered Before ", "", "Curve Fitting Can Be Performed", ""});
  ui.ShowNotice(kFrameDouble, true);
  ui.FullScreen();
  ui.Warble();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

void WriteAt(Toolkit& ui, int column, int row, const std::string& text) {
  ui.FullScreen();
  ui.Screen().GotoXY(column, row);
  ui.Screen().Write(text);
}

void ShowCounter(Workbench& wb, SearchProgress& progress) {
  WriteAt(wb.ui, 50, 7, std::to_string(progress.EquationsExamined));
  ShowElapsedTime(wb, progress);
}

// Does not wait for a key, so a search over several term counts moves straight on to the next.
void SearchEndedNotice(Workbench& wb, int n) {
  Toolkit& ui = wb.ui;
  ui.FullScreen();
  ui.ReverseColours();
  ui.FillMenu("SEARCH ENDED",
              {"for equations with", std::to_string(n) + (n == 1 ? " term." : " terms.")});
  ui.MenuHasValues = false;
  ui.Screen().GotoXY(50, 13);
  ui.DrawMenuBox(kFrameSingle);
  ui.NormalColours();
  ui.FullScreen();
  ui.Console().Present();
}

// The progress screen of the search: the counter and the time as the
// equations are examined, the best equation whenever it changes, the
// "SEARCH ENDED" box after each term count; Esc ends the term count.
class ProgressWatch : public SearchWatch {
 public:
  ProgressWatch(Workbench& wb, SearchProgress& progress) : wb_(wb), progress_(progress) {}

  void TermsStarting(int) override {
    WriteAt(wb_.ui, 47, 8, "of " + std::to_string(progress_.EquationsToExamine));
  }
  void TermsEnded(int n) override { SearchEndedNotice(wb_, n); }
  void Examined(std::int64_t examined) override {
    progress_.EquationsExamined = examined;
    ShowCounter(wb_, progress_);
  }
  void NewBest(const CandidateRow& best) override {
    SearchScreen(wb_, progress_, false);
    ShowCandidateRow(wb_, &best);
    wb_.ui.FullScreen();
  }
  void Refresh() override { wb_.ui.Console().Present(); }
  bool StopRequested() override { return wb_.ui.EscPressed(); }

 private:
  Workbench& wb_;
  SearchProgress& progress_;
};

}  // namespace

bool ExhaustiveSearch(Workbench& wb, const SearchFileChooser& choose,
                      const SearchOptions& options) {
  SearchDefinition& d = wb.Search;
  wb.PlotRequest = false;
  d.SearchConfirmed = true;

  EditSearchDefinition(wb, choose);
  if (!d.SearchConfirmed) return false;
  if (wb.NoData) {
    CannotFitNotice(wb);
    return false;
  }
  // Term counts from a file are used only within 1 <= min <= max <= 9.
  KeepTermLimits(d, TermLimit::kMin);

  PrepareWorkData(wb, wb, wb, wb);
  SearchPlan plan;
  ScreenSearchData(wb, wb.Search, plan);
  ShowSearchDataErrors(wb, plan);
  SearchProgress progress;
  progress.CommonForms = false;
  ConfirmSearchDefinition(wb, plan, progress, choose);
  if (!d.SearchConfirmed) return false;

  YSpanAdvice(wb, progress);
  if (progress.SpanNoticeShown) SearchScreen(wb, progress, true);
  Toolkit& ui = wb.ui;
  progress.EquationsExamined = 0;
  progress.SearchStartTime = ui.Console().Now();
  // Only a search that runs replaces the table: looking at the definition
  // and leaving it keeps the equations of the last fit.
  ProgressWatch watch(wb, progress);
  RunExhaustiveSearch(wb, wb, wb, wb, wb, wb, plan, options, watch);

  ui.FullScreen();
  ui.Chirp();
  ui.HitKeyToContinue();
  ui.FullScreen();
  wb.PlotRequest = true;
  return true;
}

}  // namespace velmor
