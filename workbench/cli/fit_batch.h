#pragma once
// Many data files fitted in one run of the program: one report a file, in
// the order given, without the cost of a program start for each, and on
// several threads, each fitting files of its own. A file that fails is
// named on standard error and the batch goes on.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "workbench/cli/fit_report.h"
#include "workbench/cli/report_writers.h"

namespace velmor::cli {

// Fits one file into the report, its notes and failures on err; its exit
// status (kSuccess, else the reason). Called from several threads at once
// (each on a file, a report and an err of its own) when threads > 1.
using FitOneFile =
    std::function<int(const std::string& file, FitReport& report, std::ostream& err)>;

// Fits every file and writes the reports: text reports one after the
// other, a blank line between them; CSV with the header row once and every
// file's rows under it; JSON one object a line. The output, and what each
// file says on err, are in the files' order and the same for any number of
// threads. A usage error (the options are wrong for every file) ends the
// batch at that file with kUsageError. Otherwise kInputError when any file
// failed (the count said at the end), else the first other status a file
// gave, else kSuccess.
int FitBatch(const std::vector<std::string>& files, ReportFormat format, const FitOneFile& fit,
             int threads, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
