#pragma once
// Many data files fitted in one run of the program: one report a file, in
// the order given, without the cost of a program start for each. A file
// that fails is named on standard error and the batch goes on.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "workbench/cli/fit_report.h"
#include "workbench/cli/report_writers.h"

namespace velmor::cli {

// Fits one file into the report; its exit status (kSuccess, else the
// reason, said on standard error).
using FitOneFile = std::function<int(const std::string& file, FitReport& report)>;

// Fits every file and writes the reports: text reports one after the
// other, a blank line between them; CSV with the header row once and every
// file's rows under it; JSON one object a line.
// A usage error (the options are wrong for every file) ends the batch at
// once with kUsageError. Otherwise kInputError when any file failed (the
// count said at the end), else the first other status a file gave, else
// kSuccess.
int FitBatch(const std::vector<std::string>& files, ReportFormat format, const FitOneFile& fit,
             std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
