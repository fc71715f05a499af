// The report as plain CSV: a header row, then one row per fit with fixed
// columns, so that a script or a spreadsheet reads every file of a batch
// the same way. What the figures are is said by the help and the text
// report; nothing else stands in the file.
#include <optional>

#include "workbench/cli/report_writers.h"
#include "workbench/files/csv_writer.h"

namespace velmor::cli {
namespace {

std::string Number(const std::optional<double>& x) {
  return x ? ShortestNumber(*x) : "";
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

void WriteCsvRows(const FitReport& outside, std::ostream& out) {
  const FitReport report = VisibleReport(outside);
  for (const ReportedFit& fit : report.fits) {
    const FitStatistics& s = fit.statistics;
    out << CsvField(report.file, ',') << "," << CsvField(report.method, ',') << "," << fit.rank
        << "," << CsvField(fit.equation, ',') << "," << CsvField(fit.form, ',') << ","
        << fit.criterion << "," << CsvField(report.stopped_by, ',') << ","
        << ShortestNumber(fit.std_dev) << "," << ShortestNumber(fit.corr_coeff) << ","
        << ShortestNumber(fit.pct_corr) << "," << s.points << "," << s.parameters << ","
        << ShortestNumber(s.sse) << "," << Number(s.r_squared) << ","
        << (s.uncentred ? "zero" : "mean") << "," << Number(s.adjusted_r_squared) << ","
        << Number(s.residual_sd) << "," << s.degrees_of_freedom() << "," << Number(s.aic) << ","
        << Number(s.aicc) << "," << Number(s.bic) << "," << Number(s.press) << ","
        << CsvField(Joined(fit.flags), ',');
    for (std::size_t k = 0; k < static_cast<std::size_t>(kReportedCoefficients); ++k) {
      if (k < fit.coefficients.size()) {
        const ReportedCoefficient& c = fit.coefficients[k];
        out << "," << c.name << "," << ShortestNumber(c.value) << "," << Number(c.standard_error)
            << "," << Number(c.lower95) << "," << Number(c.upper95);
      } else {
        out << ",,,,,";
      }
    }
    out << "\n";
  }
}

}  // namespace velmor::cli
