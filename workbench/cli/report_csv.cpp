// The report as plain CSV: a header row, then one row per fit with fixed
// columns, so that a script or a spreadsheet reads every file of a batch
// the same way. What the figures are is said by the help and the text
// report; nothing else stands in the file.
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/text/visible_text.h"
#include "workbench/cli/report_writers.h"
#include "workbench/files/csv_writer.h"

namespace velmor::cli {
namespace {

// The shortest text that reads back as x, as ShortestNumber.
void AppendNumber(std::string& text, double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  text.append(buffer, result.ptr);
}

// Nothing for a figure that cannot be had.
void AppendNumber(std::string& text, const std::optional<double>& x) {
  if (x) AppendNumber(text, *x);
}

void AppendInteger(std::string& text, int n) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  text.append(buffer, result.ptr);
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

}  // namespace

void WriteCsvReport(const FitReport& report, std::ostream& out) {
  WriteCsvHeader(out);
  WriteCsvRows(report, out);
}

void WriteCsvHeader(std::ostream& out) {
  out << "file,method,rank,equation,form,criterion,stoppedBy,StdDev,CorrCoeff,PctCorr,n,p,SSE,R2,"
         "R2about,adjustedR2,residualSD,df,AIC,AICc,BIC,PRESS,notes";
  for (int k = 1; k <= kReportedCoefficients; ++k) {
    const std::string i = std::to_string(k);
    out << ",name" << i << ",value" << i << ",se" << i << ",lower" << i << ",upper" << i;
  }
  out << "\n";
}

void WriteCsvRows(const FitReport& report, std::ostream& out) {
  // Every text through the terminal's sanitiser, as VisibleReport gives
  // them; the row built as one string and written at once.
  using platform::VisibleText;
  const std::string file = CsvField(VisibleText(report.file), ',');
  const std::string method = CsvField(VisibleText(report.method), ',');
  const std::string stopped_by = CsvField(VisibleText(report.stopped_by), ',');
  std::string row;
  for (const ReportedFit& fit : report.fits) {
    const FitStatistics& s = fit.statistics;
    row.clear();
    const auto comma = [&] { row += ','; };
    row += file;
    comma();
    row += method;
    comma();
    AppendInteger(row, fit.rank);
    comma();
    row += CsvField(VisibleText(fit.equation), ',');
    comma();
    row += CsvField(VisibleText(fit.form), ',');
    comma();
    row += VisibleText(fit.criterion);
    comma();
    row += stopped_by;
    comma();
    AppendNumber(row, fit.std_dev);
    comma();
    AppendNumber(row, fit.corr_coeff);
    comma();
    AppendNumber(row, fit.pct_corr);
    comma();
    AppendInteger(row, s.points);
    comma();
    AppendInteger(row, s.parameters);
    comma();
    AppendNumber(row, s.sse);
    comma();
    AppendNumber(row, s.r_squared);
    comma();
    row += s.uncentred ? "zero" : "mean";
    comma();
    AppendNumber(row, s.adjusted_r_squared);
    comma();
    AppendNumber(row, s.residual_sd);
    comma();
    AppendInteger(row, s.degrees_of_freedom());
    comma();
    AppendNumber(row, s.aic);
    comma();
    AppendNumber(row, s.aicc);
    comma();
    AppendNumber(row, s.bic);
    comma();
    AppendNumber(row, s.press);
    comma();
    row += CsvField(Joined(fit.flags), ',');
    for (std::size_t k = 0; k < static_cast<std::size_t>(kReportedCoefficients); ++k) {
      if (k < fit.coefficients.size()) {
        const ReportedCoefficient& c = fit.coefficients[k];
        comma();
        row += VisibleText(c.name);
        comma();
        AppendNumber(row, c.value);
        comma();
        AppendNumber(row, c.standard_error);
        comma();
        AppendNumber(row, c.lower95);
        comma();
        AppendNumber(row, c.upper95);
      } else {
        row += ",,,,,";
      }
    }
    row += '\n';
    out << row;
  }
}

}  // namespace velmor::cli
