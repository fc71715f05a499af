#pragma once
// What a fit command reports: the data it read, how it fitted them, and
// for every ranked fit its equation, coefficients, the workbench's own
// figures (StdDev, CorrCoeff, PctCorr) and the added statistics. The text,
// CSV and JSON writers all print this one record.

#include <optional>
#include <string>
#include <vector>

#include "workbench/fitting/fit_statistics.h"

namespace velmor {

struct Workbench;
class StudentTTable;
class TermColumns;

namespace cli {

struct ReportedCoefficient {
  std::string name;  // "c1".. for a linear combination, "C0".. for a user equation
  double value = 0.0;
  std::optional<double> standard_error;
  std::optional<double> lower95;
  std::optional<double> upper95;
};

// A quantity of --derive: its value and delta-method standard error.
struct ReportedDerived {
  std::string name;
  std::string expression;
  std::optional<double> value;
  std::optional<double> standard_error;
  std::optional<double> lower95;
  std::optional<double> upper95;
};

struct ReportedFit {
  int rank = 0;
  std::string equation;
  std::string form;       // the common form's name, when the row is one
  std::string criterion;  // "total error" or "percent error"
  // The workbench's figures, in the data's own Y.
  double std_dev = 0.0;
  double corr_coeff = 0.0;
  double pct_corr = 0.0;
  FitStatistics statistics;
  // What to know about the row: "degenerate", "exact fit", where a
  // guarded replacement value entered the fit.
  std::vector<std::string> flags;
  std::vector<ReportedCoefficient> coefficients;
  // The correlation matrix of the coefficients, row by row in their order;
  // empty when the fit gives none.
  std::vector<std::vector<double>> correlation;
  std::vector<ReportedDerived> derived;
};

struct FitReport {
  std::string file;
  int points = 0;
  std::string x_name;
  std::string y_name;
  std::string x_transpose;  // empty when the transpose is the plain "X"
  std::string y_transpose;
  // The columns used and how the points are weighted, in words.
  std::string columns;
  std::string method;     // "common forms", "exhaustive search", "user equation", "spline"
  std::string criterion;  // the fitting criterion
  // What ranks the table when it is not the workbench's order, in words.
  std::string ranked_by;
  // The fits there were before --top kept the first of them (0: all shown).
  int fits_before_top = 0;
  // The rows --distinct dropped as spellings of a better row (-1: not asked).
  int spellings_dropped = -1;
  // Which scale the added statistics are of.
  std::string statistics_scale;
  // How a user-equation fit ended; empty for the others.
  std::string stopped_by;
  // What the fit left out and why: common forms, or the functions and
  // transforms of a search that fail on the data.
  std::vector<std::string> left_out;
  // The least-squares fit of a user equation: whether it converged, and
  // from which start.
  std::optional<bool> converged;
  std::string start;
  std::vector<ReportedFit> fits;
};

// The one-line statement of what the figures are, printed with every report.
extern const char* const kWorkbenchFiguresNote;
extern const char* const kAddedStatisticsNote;

// The report's header fields from the workbench's data.
FitReport ReportHeader(const Workbench& wb, const std::string& file, const std::string& method);

// Every row of the candidate table, ranked as it stands; the working data
// set must be the one the rows were fitted to. The t quantiles of the
// coefficients' intervals come from `t_table` where one is given.
// The terms' values come from `columns` where they are of the working data
// set.
void AddCandidateRows(Workbench& wb, FitReport& report, StudentTTable* t_table = nullptr,
                      TermColumns* columns = nullptr);

// The active user equation or spline as the report's one fit. True when
// evaluating it at the data met an illegal math operation (the interactive
// program's "Illegal Math Operation" after the task).
bool AddActiveEquation(Workbench& wb, FitReport& report);

}  // namespace cli
}  // namespace velmor
