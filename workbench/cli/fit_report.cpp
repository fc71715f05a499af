/*
 * Turns the workbench's state into the FitReport record that the writers print. ReportHeader makes
 * a fresh record, and AddCandidateRows or AddActiveEquation then appends to its fits and sets its
 * statistics_scale, so the header has to come first. AddCandidateRows measures the ranked rows
 * against the working data as it finds it, while AddActiveEquation rebuilds and sorts that data
 * for a user equation or a spline. The anonymous helpers supply names, notes on a row and the
 * workbench's own three figures.
 */
#include "workbench/cli/fit_report.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "workbench/equation/work_data.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/fitting/statistics_work.h"
#include "workbench/fitting/term_value.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

std::string CriterionName(bool percent) {
  return percent ? "percent error" : "total error";
}

// The common form a row is, or "".
std::string FormName(const CandidateRow& row) {
  // The first matching form wins. Terms are compared position by position, so a row with the same
  // terms in another order gets no name.
  for (int k = 1; k <= kCommonForms; ++k) {
    const CommonForm& form = CommonFormAt(k);
    bool same = form.Ytran == row.Ytran && form.Nterms == row.Nterms;
    // The form's arrays count from 0 and the row's from 1: term 1 compares Function[0] with
    // row.Function[1]. The loop ends at the first difference.
    for (int i = 1; same && i <= form.Nterms; ++i)
      same = form.Function[i - 1] == row.Function[static_cast<std::size_t>(i)] &&
             form.Xtran[i - 1] == row.Xtran[static_cast<std::size_t>(i)];
    if (same) return std::string(form.Name);
  }
  return "";
}

std::string PointList(const std::vector<int>& points) {
  std::string list;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // At most eight numbers are written out: with 11 points the first eight are followed by "and 3
    // more".
    if (k == 8) return list + " and " + std::to_string(points.size() - k) + " more";
    list += (k == 0 ? "" : ", ") + std::to_string(points[k]);
  }
  return list;
}

// The terms of the row that took a replacement value somewhere.
std::string GuardedTerms(const Workbench& wb, const CandidateRow& row) {
  std::string terms;
  for (int i = 1; i <= row.Nterms; ++i) {
    const auto I = static_cast<std::size_t>(i);
    bool used = false;
    // One guarded point is enough to name the term, so the scan stops there. The working data
    // counts from 1.
    for (int k = 1; k <= wb.WorkCount && !used; ++k) {
      bool flag = false;
      const TermValue u = TransformValue(row.Xtran[I], wb.WorkX[static_cast<std::size_t>(k)], flag);
      // The order of the tests matters: the function is evaluated only on a usable transformed
      // value, and flag is read last, after both calls have had the chance to set it.
      used = !u.usable || !FunctionValue(row.Function[I], u.value, flag).usable || flag;
    }
    if (used) terms += (terms.empty() ? "" : ", ") + TermText(row.Function[I], row.Xtran[I]);
  }
  return terms;
}

std::vector<std::string> RowFlags(const Workbench& wb, const CandidateRow& row,
                                  const FitStatistics& s) {
  std::vector<std::string> flags;
  if (s.degenerate) flags.push_back("degenerate: a term contributes less than 1e-12 of the fit");
  if (s.exact) flags.push_back("exact fit: SSE at the rounding level of the data");
  // The points come from the statistics, but the terms are found again from the working data, so
  // wb must still hold the points the row was measured against.
  if (!s.guarded_points.empty())
    flags.push_back("guarded: " + GuardedTerms(wb, row) +
                    " took the workbench's replacement value (ln of x <= 0 as -100, ...) at "
                    "point" +
                    (s.guarded_points.size() == 1 ? " " : "s ") + PointList(s.guarded_points));
  return flags;
}

// Reads wb.Trial, so ActiveEquationStatistics has to be run on that trial first; otherwise the
// figures are those of an earlier one.
void WorkbenchFigures(const Workbench& wb, ReportedFit& fit) {
  fit.std_dev = wb.Trial.TrialStdDev;
  fit.corr_coeff = wb.Trial.TrialCorrCoeff;
  fit.pct_corr = wb.Trial.TrialPctCorr;
}

}  // namespace

const char* const kWorkbenchFiguresNote =
    "StdDev, CorrCoeff and PctCorr are the workbench's own figures, in the data's Y, as its "
    "screens show them.";
// These formulas are repeated in kFitHelp and have to stay the same in both. With n = 10 and p =
// 2, AICc adds 12/7, about 1.71, to AIC, and the penalty is 4 in AIC against 2 ln 10, about 4.61,
// in BIC. The AICc term has no value when n = p + 1.
const char* const kAddedStatisticsNote =
    "n, p, SSE, R2 (1 - SSE/SST about the weighted mean; about zero, marked, for a model of y "
    "without a constant term), adjusted R2, residual SD (n - p degrees of freedom), AIC (n "
    "ln(SSE/n) + 2p), AICc (AIC + 2p(p+1)/(n-p-1)), BIC (n ln(SSE/n) + p ln n) and PRESS (the "
    "leave-one-out prediction error) are added by the command line, in the data's Y for every "
    "row; AIC, AICc and BIC are empty for an exact fit (SSE at the rounding level of the data). "
    "The coefficients' standard errors and 95% intervals are in the fitted Y.";

FitReport ReportHeader(const Workbench& wb, const std::string& file, const std::string& method) {
  FitReport report;
  report.file = file;
  report.points = wb.PointCount;
  // The names are looked up through the chosen column indexes, so they follow a change of the
  // independent column.
  report.x_name = wb.VariableName[static_cast<std::size_t>(wb.IndependentVar)];
  report.y_name = wb.VariableName[static_cast<std::size_t>(wb.DependentVar)];
  // The plain transpose, in either case, leaves the field empty, which is how the record marks
  // untransposed data.
  if (wb.XdataTranspose != "X" && wb.XdataTranspose != "x") report.x_transpose = wb.XdataTranspose;
  if (wb.YdataTranspose != "Y" && wb.YdataTranspose != "y") report.y_transpose = wb.YdataTranspose;
  report.method = method;
  report.criterion = CriterionName(wb.FitCriteria);
  return report;
}

void AddCandidateRows(Workbench& wb, FitReport& report, StudentTTable* t_table,
                      TermColumns* columns) {
  report.statistics_scale =
      wb.FitCriteria
          ? "of the back-transformed fitted values against y, relative residuals (y - yhat)/y "
            "weighted by w; the coefficients' errors are of the problem each fit solved in its "
            "transformed Y (weights w/Z^2 under percent error, Z the transformed y, and w under "
            "total error)"
          : "of the back-transformed fitted values against y, weighted by w; the coefficients' "
            "errors are of the problem each fit solved in its transformed Y (ln(y), 1/y, ...)";
  // The clamp keeps r inside the candidate table: a negative count gives no rows, and one above
  // kCandidateRows stops at the last row.
  const int count = std::clamp(wb.CandidateCount, 0, kCandidateRows);
  // Every row is measured against the same points.
  StatisticsWork work(WorkPoints(wb), t_table, columns);
  for (int r = 1; r <= count; ++r) {
    const CandidateRow& row = wb.Candidates[static_cast<std::size_t>(r)];
    ReportedFit fit;
    fit.rank = r;
    fit.equation = EquationText(wb, r);
    fit.form = FormName(row);
    fit.criterion = CriterionName(row.PercentError);
    fit.std_dev = row.StdDev;
    fit.corr_coeff = row.CorrCoeff;
    fit.pct_corr = row.PctCorr;
    fit.statistics = CombinationStatistics(row, wb.FitCriteria, true, true, work);
    // Refers into fit, so it must not be used after fit is moved into the report at the end of the
    // loop.
    const FitStatistics& s = fit.statistics;
    fit.flags = RowFlags(wb, row, s);
    for (int i = 1; i <= row.Nterms; ++i) {
      ReportedCoefficient c;
      c.name = "c" + std::to_string(i);
      c.value = row.Coef[static_cast<std::size_t>(i)];
      const auto k = static_cast<std::size_t>(i - 1);
      // Coefficients count from 1 and the statistics from 0, so c1 takes standard_error[0]. Where
      // there is no error for a term, the three optional fields stay unset. Only standard_error is
      // checked; the two limits are taken to be as long.
      if (k < s.standard_error.size()) {
        c.standard_error = s.standard_error[k];
        c.lower95 = s.lower95[k];
        c.upper95 = s.upper95[k];
      }
      fit.coefficients.push_back(c);
    }
    report.fits.push_back(std::move(fit));
  }
}

bool AddActiveEquation(Workbench& wb, FitReport& report) {
  // Every data point, also those a spline merged.
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  // Cleared so that what is read after the loop comes from evaluating the equation at these points
  // and not from earlier work.
  wb.MathErrorFlag = false;
  ReportedFit fit;
  fit.rank = 1;
  fit.criterion = CriterionName(wb.FitCriteria);
  std::vector<double> observed, fitted, weight;
  // Whatever is not a user equation is reported as a spline below.
  const bool user = wb.EquationKind == kUserDefined;
  for (int k = 1; k <= wb.WorkCount; ++k) {
    const double y = wb.WorkY[static_cast<std::size_t>(k)];
    const double f = EvaluateActive(ActiveEquationOf(wb), wb, wb.EquationPointer[1],
                                    wb.WorkX[static_cast<std::size_t>(k)]);
    observed.push_back(y);
    fitted.push_back(f);
    // The user fit is unweighted; under percent error it minimises the
    // squared relative deviations.
    double v = 1.0;
    if (user && wb.FitCriteria) {
      // A weight of 1/y^2 turns a squared residual into a squared relative one: y = 4 weighs
      // 0.0625. For y = 0 the substitute keeps the division finite.
      const double z = y != 0.0 ? y : wb.WorkYAbsMinNonzero;
      v = 1.0 / (z * z);
    }
    weight.push_back(v);
  }
  // Taken before the flag is cleared and before ActiveEquationStatistics runs, so the result
  // speaks of the loop above alone.
  const bool math_error = wb.MathErrorFlag;
  wb.MathErrorFlag = false;
  int parameters = 0;
  if (user) {
    fit.equation = "Y = " + wb.UserEquation;
    report.statistics_scale =
        "in the data's Y, unweighted (percent error: relative to y), as the user equation fit "
        "minimises; no coefficient standard errors for a non-linear equation";
    for (int k = 0; k < kConstants; ++k) {
      // Only constants the equation uses count as parameters, and they keep their own numbers:
      // with C0 and C2 in use, parameters is 2 and the names are C0 and C2. Counting unused ones
      // would lower the degrees of freedom.
      if (!wb.ConstantUsed[static_cast<std::size_t>(k)]) continue;
      ++parameters;
      ReportedCoefficient c;
      c.name = "C" + std::to_string(k);
      c.value = wb.UserConstant[static_cast<std::size_t>(k)];
      fit.coefficients.push_back(c);
    }
  } else {
    fit.equation = "Spline Curve";
    // A spline minimises no error, so this replaces the criterion set above and, in the next line,
    // the one from ReportHeader.
    fit.criterion = "through the points";
    report.criterion = "through the points";
    report.statistics_scale =
        "in the data's Y, unweighted, with one parameter per knot; no coefficients";
    // Counts knots, not points, since merged points share a knot.
    parameters = wb.SplineKnotCount;
  }
  fit.statistics = ResidualStatistics(observed, fitted, weight, parameters);
  if (fit.statistics.exact) fit.flags.push_back("exact fit: SSE at the rounding level of the data");
  // Has to come before WorkbenchFigures, which copies its results out of wb.Trial.
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, wb.EquationPointer[1]);
  wb.MathErrorFlag = false;
  WorkbenchFigures(wb, fit);
  report.fits.push_back(fit);
  return math_error;
}

}  // namespace velmor::cli
