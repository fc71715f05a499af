#include "workbench/cli/fit_batch.h"

#include "workbench/cli/exit_status.h"

namespace velmor::cli {

int FitBatch(const std::vector<std::string>& files, ReportFormat format, const FitOneFile& fit,
             std::ostream& out, std::ostream& err) {
  std::size_t failed = 0;
  int other = kSuccess;
  bool first_report = true;
  FitReport report;
  for (const std::string& file : files) {
    report = FitReport{};
    const int status = fit(file, report);
    if (status == kUsageError) return status;
    if (status == kInputError) {
      ++failed;
      continue;
    }
    if (status != kSuccess && other == kSuccess) other = status;
    switch (format) {
      case ReportFormat::kText:
        if (!first_report) out << "\n";
        WriteTextReport(report, out);
        break;
      case ReportFormat::kCsv:
        if (first_report) WriteCsvHeader(out);
        WriteCsvRows(report, out);
        break;
      case ReportFormat::kJson:
        WriteJsonLine(report, out);
        break;
    }
    first_report = false;
  }
  if (failed == 0) return other;
  err << "velmor fit: " << failed << " of " << files.size()
      << (files.size() == 1 ? " file" : " files") << " failed\n";
  return kInputError;
}

}  // namespace velmor::cli
