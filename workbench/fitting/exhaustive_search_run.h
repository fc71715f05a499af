#pragma once
// The run of the exhaustive search without its screens: every linear
// combination of the plan's MinTerms to MaxTerms terms fitted, one term
// count after the other, into the candidate table from empty. A watch is
// told how it goes, so that a screen can show it, and may stop the term
// count being run.

#include <cstdint>

#include "workbench/fitting/search_plan.h"
#include "workbench/state/candidate_table.h"
#include "workbench/state/data_table.h"
#include "workbench/state/display_curves.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/evaluation_flags.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

namespace velmor {

struct SearchOptions {
  // Threads fitting trials (the fast fit); at least 1.
  int Threads = 1;
  // Fit every trial by FitTrial on this thread, the watch told after each
  // trial, instead of the fast fit.
  bool PerTrial = false;
};

// Told of the run as it goes. The fast fit tells it a few times a second,
// the per-trial fit after every trial.
class SearchWatch {
 public:
  // The search of equations with n terms begins, and has ended (run whole
  // or stopped).
  virtual void TermsStarting(int n) = 0;
  virtual void TermsEnded(int n) = 0;
  // The equations examined so far, over every term count.
  virtual void Examined(std::int64_t examined) = 0;
  // The best equation so far has changed.
  virtual void NewBest(const CandidateRow& best) = 0;
  // What was told since the last call may be put on the terminal.
  virtual void Refresh() = 0;
  // Asked after each trial (per trial) or before each wait (fast fit): true
  // ends the term count being run.
  virtual bool StopRequested() = 0;

 protected:
  ~SearchWatch() = default;
};

// Runs the plan's search over the working data set as prepared, by
// FitCriteria, into the fits' candidate table from empty (the rows of the
// last fit go). Afterwards the display curves start from the best row,
// the math error flag is clear and NoEquation is set when no equation was
// fitted.
void RunExhaustiveSearch(const DataTable& data, const WorkData& work, EquationState& equation,
                         FitResults& fits, DisplayCurves& curves, EvaluationFlags& flags,
                         const SearchPlan& plan, const SearchOptions& options, SearchWatch& watch);

}  // namespace velmor
