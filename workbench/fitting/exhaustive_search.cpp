#include "workbench/fitting/exhaustive_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/confirm_search.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/fit_progress_screen.h"
#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_cursor.h"
#include "workbench/fitting/search_data_notice.h"
#include "workbench/fitting/search_menu.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/fitting/search_run.h"
#include "workbench/fitting/search_table.h"
#include "workbench/fitting/search_trial.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// How often the progress screen shows the fast fit's counters.
constexpr std::chrono::milliseconds kRefresh{200};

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

void ShowBest(Workbench& wb, const SearchProgress& progress, const CandidateRow& row) {
  SearchScreen(wb, progress, false);
  ShowCandidateRow(wb, &row);
  wb.ui.FullScreen();
}

// The n-term part by FitTrial, one trial at a time; Esc ends it.
void PerTrialTerms(Workbench& wb, const SearchPlan& plan, SearchProgress& progress, int n) {
  Toolkit& ui = wb.ui;
  SearchCursor cursor;
  cursor.Nterms = n;
  StartCombination(plan, cursor, 1);
  cursor.SearchDone = false;
  for (;;) {
    wb.MathErrorFlag = false;
    ++progress.EquationsExamined;
    ShowCounter(wb, progress);
    FitSearchTrial(wb, wb, wb, wb, wb.MathErrorFlag, plan, cursor, [&] {
      SearchScreen(wb, progress, false);
      ShowCandidate(wb, 1);
      ui.FullScreen();
    });
    NextCombination(plan, cursor);
    ui.Console().Present();
    if (cursor.SearchDone || ui.EscPressed()) break;
  }
}

// The n-term part by the fast fit on the worker threads, into `table`; the
// screen shows the counters and the best equation a few times a second,
// and Esc ends the part.
void FastTerms(Workbench& wb, const SearchColumns& columns, SearchProgress& progress,
               SearchTable& table, int threads, int n) {
  Toolkit& ui = wb.ui;
  const SearchPlan& plan = columns.Plan();
  const std::int64_t examined_before = progress.EquationsExamined;
  SearchRun run(columns, wb.FitCriteria, FirstIndexOfTerms(plan, n), FirstIndexOfTerms(plan, n + 1),
                threads);
  std::uint64_t version = 0;
  SearchCandidate best;
  bool finished = false;
  while (!finished) {
    if (ui.EscPressed()) run.Stop();
    finished = run.WaitFor(kRefresh);
    progress.EquationsExamined = examined_before + run.Examined();
    ShowCounter(wb, progress);
    if (run.BestSince(version, best) &&
        (table.Count == 0 || RanksBefore(best, table.Rows[1], table.PercentError)))
      ShowBest(wb, progress, best.Row);
    ui.Console().Present();
  }
  const SearchTable parts[] = {table, run.Result()};
  table = MergeSearchTables(parts);
  StoreSearchTable(wb, table);
}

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
  d.MinTerms = std::clamp(d.MinTerms, 1, kMaxTerms);
  d.MaxTerms = std::clamp(d.MaxTerms, d.MinTerms, kMaxTerms);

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
  wb.CandidateCount = 0;
  wb.Candidates[1].Nterms = 0;

  std::optional<SearchColumns> columns;
  if (!options.PerTrial) columns.emplace(wb, wb, wb.Trial, plan, wb.FitCriteria, options.Threads);
  SearchTable table;
  table.PercentError = wb.FitCriteria;
  for (int n = plan.MinTerms; n <= plan.MaxTerms; ++n) {
    WriteAt(ui, 47, 8, "of " + std::to_string(progress.EquationsToExamine));
    if (options.PerTrial)
      PerTrialTerms(wb, plan, progress, n);
    else
      FastTerms(wb, *columns, progress, table, options.Threads, n);
    SearchEndedNotice(wb, n);
  }

  ui.FullScreen();
  ui.Chirp();
  ui.HitKeyToContinue();
  ui.FullScreen();
  ResetDisplayPointers(wb, wb.CandidateCount);
  wb.MathErrorFlag = false;
  wb.PlotRequest = true;
  wb.NoEquation = wb.CandidateCount == 0;
  return true;
}

}  // namespace velmor
