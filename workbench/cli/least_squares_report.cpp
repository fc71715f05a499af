/*
 * Turns a finished fit into one entry of the report. It recomputes the fitted values from the
 * fit's equation at the working points, weights them as the criterion asks, and derives the
 * residual statistics, the 95% limits and the correlation rows. The workbench must still hold the
 * working data and equation of that fit.
 */
#include "workbench/cli/least_squares_report.h"

#include <cmath>

#include "workbench/fitting/evaluate_active.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/numeric/student_t.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

// absolute_sigma changes only the wording here; the standard errors are taken as the fit computed
// them. A fit that did not converge is still reported in full.
void AddLeastSquaresFit(Workbench& wb, FitReport& report, const StartedFit& started,
                        const std::vector<DerivedValue>& derived, bool absolute_sigma) {
  const NonlinearFit& fit = started.fit;
  report.converged = fit.converged;
  report.stopped_by = fit.converged ? fit.reason : "did not converge: " + fit.reason;
  report.stopped_by += " (" + std::to_string(fit.iterations) + " iterations)";
  report.start = started.start;
  report.statistics_scale =
      std::string("in the data's Y, weighted by w") +
      (wb.FitCriteria ? " and relative to y (w/y^2)" : "") +
      ", the criterion the fit minimised; points of weight 0 take no part; standard errors " +
      (absolute_sigma ? "from (J'WJ)^-1 with the weights as 1/sigma^2 (absolute sigma)"
                      : "from s^2 (J'WJ)^-1, s^2 = SSE/(n - p)");

  ReportedFit row;
  row.rank = 1;
  row.equation = "Y = " + wb.UserEquation;
  row.criterion = wb.FitCriteria ? "percent error" : "total error";
  std::vector<double> observed, fitted, weight;
  double smallest = 0.0;
  for (int k = 1; k <= wb.WorkCount; ++k) {
    const double y = wb.WorkY[static_cast<std::size_t>(k)];
    const double w = wb.WorkW[static_cast<std::size_t>(k)];
    if (w > 0.0 && y != 0.0 && (smallest == 0.0 || std::fabs(y) < smallest))
      smallest = std::fabs(y);
  }
  // Reached when no point of positive weight has a nonzero Y; 1 keeps the division below defined.
  if (smallest == 0.0) smallest = 1.0;
  for (int k = 1; k <= wb.WorkCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const double w = wb.WorkW[i] > 0.0 ? wb.WorkW[i] : 0.0;
    const double y = wb.WorkY[i];
    const ValueAndGradient g = fit.equation.At(wb.WorkX[i]);
    observed.push_back(y);
    fitted.push_back(g.value);
    // Under the percent criterion a weight of 1 at y = 2 becomes 1/4. A y of 0 borrows the
    // smallest nonzero |y|, so with 0.5 it becomes 4.
    const double z = !wb.FitCriteria ? 1.0 : y != 0.0 ? y : smallest;
    weight.push_back(w / (z * z));
  }
  row.statistics = ResidualStatistics(observed, fitted, weight, fit.parameters);
  const int df = fit.points - fit.parameters;
  // The 0.975 quantile leaves 2.5% in each tail. With no degrees of freedom left, t is unused and
  // no limits are set.
  const double t = df > 0 ? StudentTQuantile(0.975, df) : 0.0;
  for (int k = 0; k < kConstants; ++k) {
    // i is the constant's place among the fitted parameters, negative when it has none; constants
    // is indexed by k, standard_error by i.
    const int i = fit.equation.plan.index[static_cast<std::size_t>(k)];
    if (i < 0) continue;
    ReportedCoefficient c;
    c.name = "C" + std::to_string(k);
    c.value = fit.equation.constants[static_cast<std::size_t>(k)];
    if (static_cast<std::size_t>(i) < fit.standard_error.size()) {
      const double se = fit.standard_error[static_cast<std::size_t>(i)];
      c.standard_error = se;
      if (df > 0) {
        c.lower95 = c.value - t * se;
        c.upper95 = c.value + t * se;
      }
    }
    row.coefficients.push_back(c);
  }
  const int p = fit.parameters;
  // The matrix is stored flat, row after row: with p = 3, row 1, column 2 is element 5. Another
  // size leaves the correlations out.
  if (fit.correlation.size() == static_cast<std::size_t>(p * p)) {
    // In the order of the coefficients (C0..C9), which is the plan's.
    for (int a = 0; a < p; ++a) {
      std::vector<double> line;
      for (int b = 0; b < p; ++b)
        line.push_back(fit.correlation[static_cast<std::size_t>(a * p + b)]);
      row.correlation.push_back(line);
    }
  }
  for (const DerivedValue& d : derived) {
    ReportedDerived r;
    r.name = d.name;
    r.expression = d.expression;
    r.value = d.value;
    r.standard_error = d.standard_error;
    if (d.value && d.standard_error && df > 0) {
      r.lower95 = *d.value - t * *d.standard_error;
      r.upper95 = *d.value + t * *d.standard_error;
    }
    row.derived.push_back(r);
  }
  // Must run before the three figures are read from wb.Trial; an error flag it raises is dropped.
  ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, wb.EquationPointer[1]);
  wb.MathErrorFlag = false;
  row.std_dev = wb.Trial.TrialStdDev;
  row.corr_coeff = wb.Trial.TrialCorrCoeff;
  row.pct_corr = wb.Trial.TrialPctCorr;
  report.fits.push_back(row);
}

}  // namespace velmor::cli
