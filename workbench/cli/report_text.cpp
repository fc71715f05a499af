// The report as text for people: a header saying what was fitted and what
// the figures are, then one block per ranked fit.
#include <cstdio>
#include <optional>

#include "workbench/cli/report_writers.h"

namespace velmor::cli {
namespace {

// Ten significant digits: a third prints as 0.3333333333.
std::string Number(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", x);
  return buffer;
}

std::string Number(const std::optional<double>& x) {
  // *x is a plain double, so this calls the overload above and not itself.
  return x ? Number(*x) : "-";
}

// The words of text in lines of at most 78 characters, each after indent.
void Wrapped(std::ostream& out, const std::string& text, const std::string& indent) {
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the joining space. With an indent of 2 and 70 characters in the line, a word of 5
    // makes 78 and stays, while one of 6 starts a new line. An empty line skips the test, so a
    // word too long for any line is written whole and not cut.
    if (!line.empty() && indent.size() + line.size() + 1 + word.size() > 78) {
      out << indent << line << "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // After the last word start passes the end of the text, which ends the loop.
    start = end + 1;
  }
  if (!line.empty()) out << indent << line << "\n";
}

std::string Padded(std::string text, std::size_t width) {
  // Text already as wide as the column is left whole, so a long value pushes the rest of its line
  // to the right and loses nothing.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

void WriteTextReport(const FitReport& outside, std::ostream& out) {
  // All that follows reads this sanitised copy; printing from outside would let raw names reach
  // the terminal.
  const FitReport report = VisibleReport(outside);
  out << "File: " << report.file << " (" << report.points
      << (report.points == 1 ? " point; X \"" : " points; X \"") << report.x_name << "\", Y \""
      << report.y_name << "\")\n";
  if (!report.columns.empty()) out << "Columns: " << report.columns << "\n";
  if (!report.x_transpose.empty()) out << "X transpose: X = " << report.x_transpose << "\n";
  if (!report.y_transpose.empty()) out << "Y transpose: Y = " << report.y_transpose << "\n";
  out << "Fit: " << report.method << ", " << report.criterion << "; ";
  // A count above zero means the list was cut: 40 fits before the cut and 10 kept print as "40
  // fits, the first 10 shown".
  if (report.fits_before_top > 0)
    out << report.fits_before_top << " fits, the first " << report.fits.size() << " shown\n";
  else
    out << report.fits.size() << (report.fits.size() == 1 ? " fit" : " fits") << "\n";
  // Convergence has three states: reached, not reached and not known. Only the first two print
  // this line and the start; the third falls back to a plain "Stopped" line, if there is a reason
  // to give.
  if (report.converged) {
    out << (*report.converged ? "Converged: yes, " : "Converged: NO, ") << report.stopped_by
        << "\n";
    if (!*report.converged)
      out << "  The constants below are the best point found, not a result.\n";
    if (!report.start.empty()) out << "Start: " << report.start << "\n";
  } else if (!report.stopped_by.empty()) {
    out << "Stopped: " << report.stopped_by << "\n";
  }
  if (!report.ranked_by.empty()) out << "Ranked by: " << report.ranked_by << "\n";
  // Zero still prints, as "0 rows dropped"; a negative count prints nothing.
  if (report.spellings_dropped >= 0)
    out << "Distinct: " << report.spellings_dropped
        << (report.spellings_dropped == 1 ? " row" : " rows")
        << " dropped, whose fitted values are those of a better row\n";
  if (!report.left_out.empty()) out << "Left out, as they cannot be fitted to these data:\n";
  for (const std::string& line : report.left_out) Wrapped(out, line, "  ");
  Wrapped(out, kWorkbenchFiguresNote, "  ");
  Wrapped(out, kAddedStatisticsNote, "  ");
  Wrapped(out, "The added statistics are " + report.statistics_scale + ".", "  ");
  for (const ReportedFit& fit : report.fits) {
    const FitStatistics& s = fit.statistics;
    out << "\n#" << fit.rank << "  " << fit.equation << "\n";
    out << "    " << (fit.form.empty() ? "" : fit.form + ", ") << fit.criterion << "\n";
    out << "    workbench: StdDev " << Number(fit.std_dev) << "  CorrCoeff "
        << Number(fit.corr_coeff) << "  PctCorr " << Number(fit.pct_corr) << "\n";
    out << "    in Y:      n " << s.points << "  p " << s.parameters << "  SSE " << Number(s.sse)
        << (s.uncentred ? "  R2 (about 0) " : "  R2 ") << Number(s.r_squared) << "\n";
    out << "               adjusted R2 " << Number(s.adjusted_r_squared) << "  residual SD "
        << Number(s.residual_sd) << " (" << s.degrees_of_freedom() << " d.f.)\n";
    out << "               AIC " << Number(s.aic) << "  AICc " << Number(s.aicc) << "  BIC "
        << Number(s.bic) << "  PRESS " << Number(s.press) << "\n";
    for (const std::string& flag : fit.flags) Wrapped(out, "note: " + flag, "    ");
    // The heading depends on the statistics holding standard errors, while each line below tests
    // its own coefficient, so a constant without one shows just its name and value.
    if (!fit.coefficients.empty() && !s.standard_error.empty())
      out << "    coefficients, SE and 95% interval in the fitted Y:\n";
    for (const ReportedCoefficient& c : fit.coefficients) {
      // Padding to 24 lines up the SE column: "C0 = 1.5" has 8 characters and gets 16 spaces.
      out << "    " << Padded(c.name + " = " + Number(c.value), 24);
      if (c.standard_error)
        out << "  SE " << Padded(Number(c.standard_error), 18) << "  95% [" << Number(c.lower95)
            << ", " << Number(c.upper95) << "]";
      out << "\n";
    }
    if (!fit.correlation.empty()) {
      out << "    correlation:";
      for (const ReportedCoefficient& c : fit.coefficients) out << "  " << Padded(c.name, 7);
      out << "\n";
      // Each row is labelled with a coefficient's name, so the loop stops at the shorter of the
      // two lists.
      for (std::size_t a = 0; a < fit.correlation.size() && a < fit.coefficients.size(); ++a) {
        out << "      " << Padded(fit.coefficients[a].name, 8);
        for (double r : fit.correlation[a]) {
          char cell[16];
          // The forced sign gives positive and negative values the same width: "+0.9876" and
          // "-0.9876" both fill the 7 characters of a cell.
          std::snprintf(cell, sizeof cell, "%+.4f", r);
          out << "  " << Padded(cell, 7);
        }
        out << "\n";
      }
    }
    for (const ReportedDerived& d : fit.derived) {
      // A derived value that cannot be had prints as "-".
      out << "    " << Padded(d.name + " = " + Number(d.value), 24);
      if (d.standard_error)
        out << "  SE " << Padded(Number(d.standard_error), 18) << "  95% [" << Number(d.lower95)
            << ", " << Number(d.upper95) << "]";
      // The expression comes last, as its length varies and would otherwise shift the columns.
      out << "  (" << d.expression << ")\n";
    }
  }
}

}  // namespace velmor::cli
