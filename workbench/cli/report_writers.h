#pragma once
// The three forms a fit report is printed in: text for people, CSV (one
// row per fit, fixed columns) and JSON for programs. Each states which
// figures are the workbench's own and which the command line adds.

#include <ostream>
#include <string>

#include "workbench/cli/fit_report.h"

namespace velmor::cli {

enum class ReportFormat { kText, kCsv, kJson };

// "text", "csv" or "json"; false for anything else.
bool ParseReportFormat(const std::string& name, ReportFormat& format);

void WriteTextReport(const FitReport& report, std::ostream& out);
void WriteCsvReport(const FitReport& report, std::ostream& out);
void WriteJsonReport(const FitReport& report, std::ostream& out);
// Text and CSV (the rows too) go out with every text of the report (file
// and column names from the input above all) passed through the
// terminal's sanitiser; JSON (the lines too) escapes what could act on a
// terminal and stays valid JSON for any bytes.
void WriteReport(const FitReport& report, ReportFormat format, std::ostream& out);

// The pieces of the CSV report, for a batch that writes the header row
// once and the rows of every file under it.
void WriteCsvHeader(std::ostream& out);
void WriteCsvRows(const FitReport& report, std::ostream& out);
// The JSON report on one line (JSON lines, one object a file of a batch).
void WriteJsonLine(const FitReport& report, std::ostream& out);
// The report with every text through the terminal's sanitiser (VisibleText).
FitReport VisibleReport(const FitReport& report);

// The most coefficients a fit has (C0..C9 of a user equation): the CSV
// report has this many groups of coefficient columns.
constexpr int kReportedCoefficients = 10;

}  // namespace velmor::cli
