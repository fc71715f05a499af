// Which writer prints a report.
#include "platform/text/visible_text.h"
#include "workbench/cli/report_writers.h"

namespace velmor::cli {

// The match is exact, so "CSV" is refused, and on false format keeps its value.
bool ParseReportFormat(const std::string& name, ReportFormat& format) {
  if (name == "text") {
    format = ReportFormat::kText;
  } else if (name == "csv") {
    format = ReportFormat::kCsv;
  } else if (name == "json") {
    format = ReportFormat::kJson;
  } else {
    return false;
  }
  return true;
}

FitReport VisibleReport(const FitReport& report) {
  // A copy is changed, so the caller's report keeps its raw text.
  FitReport shown = report;
  // A new text field that can carry input has to join this list or the loop below, or it goes out
  // as it came in.
  for (std::string* text : {&shown.file, &shown.x_name, &shown.y_name, &shown.x_transpose,
                            &shown.y_transpose, &shown.columns, &shown.method, &shown.criterion,
                            &shown.statistics_scale, &shown.stopped_by, &shown.start})
    *text = platform::VisibleText(*text);
  for (ReportedFit& fit : shown.fits) {
    fit.equation = platform::VisibleText(fit.equation);
    fit.form = platform::VisibleText(fit.form);
    fit.criterion = platform::VisibleText(fit.criterion);
    for (ReportedCoefficient& c : fit.coefficients) c.name = platform::VisibleText(c.name);
    for (ReportedDerived& d : fit.derived) d.expression = platform::VisibleText(d.expression);
  }
  return shown;
}

// The report is handed on unaltered, since each writer treats its own output: text and CSV
// sanitise, while JSON escapes and so keeps more of the original.
void WriteReport(const FitReport& report, ReportFormat format, std::ostream& out) {
  switch (format) {
    case ReportFormat::kText:
      WriteTextReport(report, out);
      break;
    case ReportFormat::kCsv:
      WriteCsvReport(report, out);
      break;
    case ReportFormat::kJson:
      WriteJsonReport(report, out);
      break;
  }
}

}  // namespace velmor::cli
