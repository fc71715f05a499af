// Which writer prints a report.
#include "workbench/cli/report_writers.h"

namespace velmor::cli {

// The match is exact and case-sensitive. An unknown name leaves format as it was, so a default set
// by the caller survives a false return.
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

void WriteReport(const FitReport& report, ReportFormat format, std::ostream& out) {
  // There is no default label: a new format needs its case here as well as its name in
  // ParseReportFormat.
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
