/*
 * Holds a table of fixed linear forms, writes them as text and fits them one after another through
 * the shared trial equation. FitEveryCommonForm empties the candidate table, loads each form into
 * fits.Trial and lets FitTrial fit it to the working data. The display pointers and NoEquation are
 * then set from the candidate count that results. The working data must be prepared before the
 * call.
 */
#include "workbench/fitting/common_forms.h"

#include <algorithm>
#include <array>

#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/fit_trial.h"
#include "workbench/fitting/term_columns.h"
#include "workbench/state/data_table.h"
#include "workbench/state/display_curves.h"
#include "workbench/state/equation_state.h"
#include "workbench/state/fit_results.h"
#include "workbench/state/work_data.h"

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

}  // namespace

const CommonForm& CommonFormAt(int k) {
  // Entry 0 has no terms, so a number outside the table gives a form that loads as an empty
  // equation.
  return kForms[k >= 1 && k <= kCommonForms ? k : 0];
}

std::string CommonFormText(int k) {
  if (k < 1 || k > kCommonForms) return " ";
  const CommonForm& form = kForms[k];
  std::string text = std::string(YtranName(form.Ytran)) + " = ";
  for (int i = 1; i <= form.Nterms; ++i) {
    if (i > 1) text += " + ";
    // The form's arrays start at 0 but the constants at c1. Form 3 reads "y = c1  + c2 x", with
    // two blanks after c1 because the constant's term text is empty.
    text += "c" + std::to_string(i) + " " + TermText(form.Function[i - 1], form.Xtran[i - 1]);
  }
  // The blank is added before the length is tested, so even a text of 35 characters or more ends
  // in one and stays apart from what is written after it.
  do {
    text += ' ';
  } while (static_cast<int>(text.size()) < kFormTextWidth);
  return text;
}

void LoadCommonForm(TrialEquation& t, int k) {
  const CommonForm& form = CommonFormAt(k);
  t.TrialNterms = form.Nterms;
  t.TrialYtran = form.Ytran;
  // The trial counts its terms from 1. Slots above TrialNterms keep what an earlier form put
  // there, so they must not be read.
  for (int i = 1; i <= form.Nterms; ++i) {
    t.TrialFunction[i] = form.Function[i - 1];
    t.TrialXtran[i] = form.Xtran[i - 1];
  }
}

bool FitEveryCommonForm(const DataTable& data, const WorkData& work, EquationState& equation,
                        FitResults& fits, DisplayCurves& curves, bool& math_error,
                        CommonFormsWatch* watch, TermColumns* given) {
  fits.CandidateCount = 0;
  // EvaluateActive reads a row without looking at CandidateCount, so row 1 is left without terms
  // as well.
  fits.Candidates[1].Nterms = 0;
  // The forms share a few terms over the same points: each value is
  // formed once.
  TermColumns own(work.WorkX.data(), work.WorkY.data(),
                  std::clamp(work.WorkCount, 0, WorkCapacity(work)));
  // The caller's columns are used only if Of accepts them for these same arrays and this point
  // count.
  TermColumns& columns =
      given != nullptr && given->Of(work.WorkX.data(), work.WorkY.data(),
                                    std::clamp(work.WorkCount, 0, WorkCapacity(work)))
          ? *given
          : own;
  for (int k = 1; k <= kCommonForms; ++k) {
    // Cleared for each form, so that an error in one is not carried into the next.
    math_error = false;
    LoadCommonForm(fits.Trial, k);
    if (watch != nullptr) watch->FormStarting(k);
    FitTrial(data, work, equation, fits, math_error, FitCriterion::kTotal, &columns);
    if (watch != nullptr && fits.Trial.NewBest) watch->NewBest();
    if (equation.FitCriteria) {
      FitTrial(data, work, equation, fits, math_error, FitCriterion::kPercent, &columns);
      if (watch != nullptr && fits.Trial.NewBest) watch->NewBest();
    }
    // Asked once the form has had all its fits. Stopping keeps the candidates found so far, and
    // the steps after the loop still run for them.
    if (watch != nullptr && watch->StopAfterForm()) break;
  }
  ResetDisplayPointers(curves, fits.CandidateCount);
  math_error = false;
  equation.NoEquation = fits.CandidateCount == 0;
  return fits.CandidateCount > 0;
}

}  // namespace velmor
